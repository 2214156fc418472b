precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord, -0.6);
    // Colours are premultiplied, so white is the alpha in every channel.
    gl_FragColor = vec4(mix(color.rgb, vec3(color.a), 0.3), color.a);
}
