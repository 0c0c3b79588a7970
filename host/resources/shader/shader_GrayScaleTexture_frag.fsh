// Gray-scale texture program, fragment stage: the texel's luminance, with u_Rate of its own
// colour mixed back in, tinted by the vertex colour.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

uniform sampler2D CC_Texture0;
uniform lowp float u_Rate;

void main() {
  lowp vec4 texel = texture2D(CC_Texture0, v_texCoord);
  lowp float gray = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = v_fragmentColor * vec4(mix(vec3(gray), texel.rgb, u_Rate), texel.a);
}
