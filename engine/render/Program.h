#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace eng {

// A shader program. It gets the attributes a_position (in design points), a_color (premultiplied) and a_texCoord,
// and the uniforms u_projection (mat4), u_texture and u_alphaTexture. It is compiled when first drawn with;
// one that does not compile is reported, and the standard program draws in its place.
class Program : public Object {
public:
    // An empty vertex source means the standard one, which hands on v_color and v_texCoord.
    Program(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Program() override;
    // Null when a file is missing. The vertex file may be empty.
    static Ref<Program> load(const std::string& vertexFile, const std::string& fragmentFile);

    const std::string& name() const { return _name; }
    void setUniform(const std::string& uniform, float value) { _uniforms[uniform] = value; }

    // Makes the program current and hands it its uniforms. False when it is broken.
    bool use(const float* projection);

private:
    void link();

    std::string _name;
    std::string _vertexSource;
    std::string _fragmentSource;
    std::map<std::string, float> _uniforms;
    unsigned _handle = 0;
    int _projection = -1;
    bool _broken = false;
};

// The shader cache.
namespace programs {

inline constexpr const char* Standard = "ShaderPositionTextureColor";
// Alpha from the red channel of a second texture.
inline constexpr const char* TwoTexture = "ShaderPositionTextureDouble";
// As the two-texture program, reduced to its luminance. A missing second texture counts as white.
inline constexpr const char* Grey = "ShaderPositionTextureGray";
// Drops what is not more opaque than u_threshold.
inline constexpr const char* AlphaTest = "ShaderPositionTextureAlphaTest";

// Null for any other name.
Program* get(const std::string& name);
void clear();

}  // namespace programs
}  // namespace eng
