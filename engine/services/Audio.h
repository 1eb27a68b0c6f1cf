#pragma once

#include <string>

// Music and effects from the asset package. Without a sound device all of it works, silently. Main thread only,
// though an effect can be read on a loader thread.
namespace eng::audio {

using EffectId = unsigned;
inline constexpr EffectId NoEffect = 0;

// Starts the file from its beginning, in place of the music that plays.
void playMusic(const std::string& file, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
// The music that can be heard; empty when it is stopped or paused.
std::string playingMusic();

// Reads the file now, so that its first play does not have to.
void preloadEffect(const std::string& file);
// Reads it on a loader thread instead, so that neither the first play nor the frames in between have to.
void preloadEffectInBackground(const std::string& file);
// Plays the file once. NoEffect when it cannot be played.
EffectId playEffect(const std::string& file);
void stopEffect(EffectId effect);
void pauseAllEffects();
void resumeAllEffects();
// How many effects can be heard.
int playingEffects();

// Lets go of the device and all sounds; the next use opens it again.
void shutDown();

}  // namespace eng::audio
