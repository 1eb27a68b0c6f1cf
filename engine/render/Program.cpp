/*
 * Holds shader sources and turns them into GL programs on first use. Making a program stores text
 * without touching the GL; use() links it when it has no handle yet, and a failure is remembered
 * so that the caller can fall back. The built-in programs share one fragment head, to which get()
 * adds an effect and the closing line, and stay in a cache by name until it is cleared.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr const char* StandardVertex = R"(
uniform mat4 u_projection;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// A large sheet needs more than medium precision for its coordinates.
constexpr const char* FragmentHead = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform sampler2D u_alphaTexture;
uniform float u_threshold;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
)";

// Each built-in program is what it does to `color`.
const std::map<std::string, std::string> BuiltIn = {
    {programs::Standard, ""},
    {programs::TwoTexture, "color *= texture2D(u_alphaTexture, v_texCoord).r;"},
    {programs::Grey,
     "color *= texture2D(u_alphaTexture, v_texCoord).r; color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));"},
    {programs::AlphaTest, "if (color.a <= u_threshold) discard;"},
};

// Not freed at exit, when the destructors would call glDeleteProgram with the context perhaps
// gone.
std::map<std::string, Ref<Program>>& cache() {
    static auto* entries = new std::map<std::string, Ref<Program>>;
    return *entries;
}

// Gives the compiler's complaint, or nothing.
std::string attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char complaint[512] = "";
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    glAttachShader(program, shader);
    // A deleted shader lives on while it is attached, so it goes together with the program.
    glDeleteShader(shader);
    return complaint;
}

}  // namespace

Program::Program(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)),
      _vertexSource(vertexSource.empty() ? StandardVertex : std::move(vertexSource)),
      _fragmentSource(std::move(fragmentSource)) {}

Program::~Program() {
    if (_handle) glDeleteProgram(_handle);
}

Ref<Program> Program::load(const std::string& vertexFile, const std::string& fragmentFile) {
    // An empty name gives an empty source, which the constructor replaces by the standard one, and
    // not a failed read.
    const auto vertex = vertexFile.empty() ? std::optional<std::string>("") : files::read(vertexFile);
    const auto fragment = files::read(fragmentFile);
    return vertex && fragment ? make<Program>(fragmentFile, *vertex, *fragment) : nullptr;
}

void Program::link() {
    _handle = glCreateProgram();
    const std::string complaints = attachShader(_handle, GL_VERTEX_SHADER, _vertexSource) +
                                   attachShader(_handle, GL_FRAGMENT_SHADER, _fragmentSource);
    GLuint location = 0;
    // Locations 0, 1 and 2 are the ones that describeVertices() in the renderer fills. They must
    // be bound before linking, as a later binding does not change a linked program.
    for (const char* attribute : {"a_position", "a_color", "a_texCoord"}) {
        glBindAttribLocation(_handle, location++, attribute);
    }
    glLinkProgram(_handle);
    GLint linked = GL_FALSE;
    glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
    _broken = !linked;
    // The handle is kept, so a broken program is not linked and reported again at the next draw.
    if (_broken) return reportMissing(_name, complaints.substr(0, complaints.find('\n')));

    // glUniform1i writes to the current program. u_texture needs no such line, as samplers start
    // at unit 0.
    glUseProgram(_handle);
    glUniform1i(glGetUniformLocation(_handle, "u_alphaTexture"), 1);
    _projection = glGetUniformLocation(_handle, "u_projection");
}

bool Program::use(const float* projection) {
    if (!_handle) link();
    if (_broken) return false;
    glUseProgram(_handle);
    glUniformMatrix4fv(_projection, 1, GL_FALSE, projection);
    // Values are read at submission, so one set after quads were collected still applies to them.
    // The GL ignores a name that the program lacks, whose location is -1.
    for (const auto& [uniform, value] : _uniforms) glUniform1f(glGetUniformLocation(_handle, uniform.c_str()), value);
    return true;
}

namespace programs {

Program* get(const std::string& name) {
    const auto effect = BuiltIn.find(name);
    if (effect == BuiltIn.end()) return nullptr;
    Ref<Program>& program = cache()[name];
    if (!program) program = make<Program>(name, "", FragmentHead + effect->second + "gl_FragColor = color; }");
    return program;
}

void clear() { cache().clear(); }

}  // namespace programs
}  // namespace eng
