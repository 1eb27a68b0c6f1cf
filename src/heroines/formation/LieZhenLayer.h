/*
 * Fills in the board's open rules with those of the lasting formation: level locks, cards that may
 * not leave, and drags that are kept only after the server's reply.
 */
#pragma once

#include "heroines/formation/FormationBoard.h"

// The editor of the player's lasting formation. The server decides every change.
class LieZhenLayer : public FormationBoard {
public:
    static eng::Ref<LieZhenLayer> create() { return eng::make<LieZhenLayer>(); }
    bool init() override;
    void socketEventHandler(RecvPackage* reply) override;

protected:
    void onEnter() override;
    void buttonCallback(int tag) override;
    bool isUnlocked(int position) const override;
    std::string whyItStays(const BoardCard& card) const override;
    std::string tooYoungMessage(const BoardCard& pet) const override;
    void onDragged(const FormationChange& change) override;
    void onFormationDrawn(int filled) override;

private:
    bool takeFormation(RecvPackage* reply, const std::string& news);
    bool takeChange(RecvPackage* reply);
    void adopt(Lineup lineup, const std::string& news);

    // The drag last sent; its reply is applied from here.
    FormationChange _pending;
    // The fight value at the last drawing, empty until the first, from which the gain or loss is
    // worked out.
    std::optional<int> _lastFightValue;
};
