precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;

void main() {
    vec2 inside = step(0.0, v_texCoord) * step(v_texCoord, vec2(1.0));
    gl_FragColor = texture2D(u_texture, v_texCoord) * inside.x * inside.y;
}
