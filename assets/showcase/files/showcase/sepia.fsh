precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(dot(color.rgb, vec3(0.3, 0.59, 0.11)) * vec3(1.0, 0.82, 0.55), color.a);
}
