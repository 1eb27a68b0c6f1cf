/*
 * Turns each fight script into one planned file, with the name and content the script gives.
 */
#include "fights/FightScript.h"
#include "kinds/Kinds.h"

namespace bake {

void planFights(Plan& plan) {
    for (const fs::path& source : plan.sources().endingWith(".fight.txt")) {
        const FightScript script = FightScript::read(source);
        plan.addFile({source}, script.file, script.record);
    }
}

}  // namespace bake
