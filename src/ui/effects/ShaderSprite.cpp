#include "ui/effects/ShaderSprite.h"

#include "engine/base/Events.h"

ShaderSprite::ShaderSprite(const std::string& picture, const std::string& fragmentFile)
    : Sprite(eng::pictures::get(picture)) {
    const auto build = [this, fragmentFile] { setProgram(eng::Program::load("", fragmentFile)); };
    build();
    // A phone may drop its programs while the game is in the background.
    _foreground = eng::events().listen(eng::ForegroundEvent, [build](const eng::Event&) { build(); });
}
