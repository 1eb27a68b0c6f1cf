#pragma once

#include <array>
#include <map>

#include "engine/armature/Armature.h"

// A fighter's effect slots. Events name them by number.
enum tagbuffer : int {
    BuffPoison = 1,
    BuffBurning = 2,
    BuffUnseen = 3,
    BuffStoredPower = 4,
    BuffExposed = 9,
    BuffFullMorale = 11,
    BuffFirstRising = 12,  // Eight attributes that rise, or fall.
    BuffLastRising = 19,
    BuffFirstFalling = 21,
    BuffBleeding = 29,
    BuffMoraleLoss = 30,
    BuffMoraleGain = 31,
    BuffCriticalDigits = 32,
    BuffDamageDigits = 33,
    BuffHealDigits = 34,
    BuffMiss = 36,
    BuffCounter = 37,
    BuffSlotCount = 38,
};

// One effect slot of a fighter: an armature on her, or a number that floats up over her head.
class BaseBuffer {
public:
    struct Animation {
        std::string file;
        std::string armature;
    };
    static const std::array<Animation, BuffSlotCount> ANI_BUFFER_DATA;
    // The pictures that the floating slots show.
    static std::vector<std::string> pictureNames();

    BaseBuffer(tagbuffer slot, eng::Node* target) : _slot(slot), _target(target) {}
    BaseBuffer(const BaseBuffer&) = delete;
    ~BaseBuffer() { removeLabel(); }

    // `mirrored`: the target is, so a mark is turned back to stay readable; other effects face as she does.
    void active(eng::Vec2 point, int value, bool mirrored, bool rising);
    void destroy();
    bool alive() const { return _front && _front->isVisible(); }
    void setTarget(eng::Node* target);

private:
    void replay(eng::Weak<eng::Armature>& armature, const Animation& animation, int zOrder, bool mirrored);
    void floatLabel(eng::Node* label, eng::Vec2 point);
    void removeLabel();

    tagbuffer _slot;
    eng::Ref<eng::Node> _target;
    eng::Weak<eng::Armature> _front;
    eng::Weak<eng::Armature> _back;
    eng::Weak<eng::Node> _label;
};

// All the effect slots of one fighter.
class BuffersMgr {
public:
    explicit BuffersMgr(eng::Node* target);

    // Null for a number that is no slot; the other calls ignore one.
    BaseBuffer* getBuffer(tagbuffer slot);
    void active(tagbuffer slot, eng::Vec2 point, int value, bool mirrored, bool rising = true);
    void destroy(tagbuffer slot);
    void destroyAllBuffers();
    void setTarget(eng::Node* target);

private:
    std::map<tagbuffer, BaseBuffer> _slots;
};
