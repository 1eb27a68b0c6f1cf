/*
 * Asks the buffer whether a read has failed, so the answer means something only after the reader
 * has run.
 */
#include "replies/Parse.h"

#include "base/Routes.h"
#include "data/Text.h"
#include "engine/base/Log.h"

namespace text_id {
enum { AnswerIncomplete = 51 };
}

bool checkWhole(RecvPackage* reply) {
    if (!reply->GetBuffer().failed()) return true;
    eng::log("reply %d ends early and was not applied", reply->GetCommand());
    routes::showToast(lang::text(text_id::AnswerIncomplete));
    return false;
}
