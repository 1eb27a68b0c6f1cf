uniform mat4 u_projection;
uniform float radius;
uniform float angle;
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;

const vec2 ASPECT = vec2(960.0 / 576.0, 1.0);

// Within the radius the picture is turned about its middle, the more the nearer to it.
void main() {
    vec2 offset = (a_texCoord - 0.5) * ASPECT;
    float depth = max(0.0, 1.0 - length(offset) / max(radius, 0.001));
    float turn = angle * depth * depth;
    offset = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * offset;
    v_texCoord = offset / ASPECT + 0.5;
    gl_Position = u_projection * a_position;
}
