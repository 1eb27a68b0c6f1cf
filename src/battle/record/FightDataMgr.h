#pragma once

#include <string>

#include "base/ReadBuffer.h"
#include "base/Singleton.h"

// A stored arena fight, as the player saw it.
struct FightReport {
    std::string reportId;
    std::string opponentId;
    std::string opponentName;
    int level = 0;
    int icon = 0;  // The opponent's avatar: a card id.
    int numberA = 0;
    bool attacked = true;  // The player was the attacker.
    bool won = true;
    bool thirdFlag = true;
    int numberB = 0;
};

// Keeps the stored fight that is being replayed, so that its result screen can describe it and play it again.
class FightDataMgr : public Singleton<FightDataMgr> {
public:
    // Copies the bytes; the record starts at the reader's position.
    void SetRoundData(const ReadBuffer* reader) {
        _record = *reader;
        _start = reader->GetPos();
    }
    // The kept reader, back at the record's start.
    ReadBuffer* GetRoundData() {
        _record.SetPos(_start);
        return &_record;
    }
    void DelRoundData() {
        _record = {};
        _start = 0;
    }

    void SetFightReportData(FightReport report) { _report = std::move(report); }
    FightReport getFightReportData() const { return _report; }

private:
    ReadBuffer _record;
    size_t _start = 0;
    FightReport _report;
};
