// Repaints a picture in one colour and keeps its light and shade. The game fills in the colour before compiling.
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

const vec3 baseColor = vec3(%r%, %g%, %b%);

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float brightness = max(texel.r, max(texel.g, texel.b));
    gl_FragColor = v_color * vec4(baseColor * brightness, texel.a);
}
