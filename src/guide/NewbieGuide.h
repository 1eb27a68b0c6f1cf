#pragma once

#include "base/Routes.h"
#include "guide/GuideRules.h"
#include "replies/RequestLayer.h"

// The tutorial's overlay: darkens a screen except for a hole over the control to press, and says why.
// Screens enter it through MajorInfo::showGuide(), and it moves from one to the next until a step has no row.
class NewbieGuide : public RequestLayer {
public:
    static constexpr int Tag = 90000;

    static NewbieGuide* getInstance();
    // Null when the tutorial is not under way.
    static NewbieGuide* existingInstance();
    // Drops the overlay with its step, and reports nothing.
    static void destroyInstance();
    // Unlike other layers it takes no touches itself: only its shade does.
    bool init() override { return true; }

    void showGuide(int step, const GuideEntry& entry);
    // Ends the tutorial, and gives true, when the current step has no row.
    bool endGuide();
    int step() const { return _step; }
    // Null once that screen is gone.
    eng::Node* screen() const { return _screen; }

    // Reports a step to the server while the current one is of the new player's chain.
    void sendGuideReq(int step);
    // Where the new player's chain resumes after a restart.
    static void SaveBackStep(int step);
    void socketEventHandler(RecvPackage* reply) override;

    // For a step inside a battle: false hides it and lets every touch through, true brings it out after a while.
    void fightingGuide(bool show);
    // A halo on a chest, which holds back a battle's step until it is removed.
    void baoXiangGuide(eng::Vec2 point, int radius);
    void removeBaoXiangGuide();
    static bool LvUpNeedGoToMainShowGuide(int type);

protected:
    bool refreshesHub() const override { return false; }

private:
    void setGuideStep(const dic_data_guide& row);
    void setClippingRect(const GuideSpot& spot);
    void setGuangQuan(eng::Vec2 point, int radius);
    void setTips(const std::string& text, const GuideSpot& spot, TipsType type);
    void playDrama(const std::string& file);
    void guideDelayTime();
    void DealyShow();
    void fighingCallback(bool reveal);
    void showParts(std::initializer_list<int> tags, bool visible);
    void saveRowsBackStep() const;
    void skipButtonCallback();

    bool claimsTouch(const eng::Touch& touch) const;
    void onClaimedTouchEnded(const eng::Touch& touch) const;
    bool pressesControlItself() const;

    int _step = -1;
    eng::Weak<eng::Node> _screen;
    eng::Vec2 _callersPoint{0, 0};
    std::function<void()> _press;

    eng::Rect _touchArea;
    eng::Rect _waitingTouchArea;  // applies once the hole has opened
    eng::Weak<eng::Node> _hole;
    bool _passesAllTouches = false;
    bool _guidesToChest = false;
};
