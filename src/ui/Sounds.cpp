/*
 * Looks up the path of a row and hands it to AudioMgr; effects and music differ only in type.
 */
#include "ui/Sounds.h"

#include "core/AudioMgr.h"
#include "data/ConstantsLoader.h"

namespace {

void playRow(int row, AudioType type) {
    if (const auto* found = ConstantsLoader::soundConf(row)) AudioMgr::getInstance()->play(found->path, type);
}

}  // namespace

void sound::play(int row) { playRow(row, AudioType::Effect); }

void sound::playMusic(int row) { playRow(row, AudioType::Music); }
