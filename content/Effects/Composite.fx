// Gameplay composite: the level image (the sprite's own texture) lit by the glow layer.
// Texture: the level image. GlowTexture: the entity and glow layer, drawn additively on black.
// The level image and the glow layer are both 1280x720 and drawn one to one, so the same texture
// coordinate addresses the same screen pixel in both.
uniform sampler2D Texture;
uniform sampler2D GlowTexture;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 FragColor;

// A soft halo around bright glow: eight taps on a ring of a few pixels.
vec3 Bloom(vec2 uv, float radius) {
    vec2 texel = radius / vec2(textureSize(GlowTexture, 0));
    vec3 sum = vec3(0.0);
    sum += texture(GlowTexture, uv + texel * vec2(1.0, 0.0)).rgb;
    sum += texture(GlowTexture, uv + texel * vec2(-1.0, 0.0)).rgb;
    sum += texture(GlowTexture, uv + texel * vec2(0.0, 1.0)).rgb;
    sum += texture(GlowTexture, uv + texel * vec2(0.0, -1.0)).rgb;
    sum += texture(GlowTexture, uv + texel * vec2(0.7, 0.7)).rgb;
    sum += texture(GlowTexture, uv + texel * vec2(-0.7, 0.7)).rgb;
    sum += texture(GlowTexture, uv + texel * vec2(0.7, -0.7)).rgb;
    sum += texture(GlowTexture, uv + texel * vec2(-0.7, -0.7)).rgb;
    return sum / 8.0;
}

// pass 0
// Level plus glow, added.
void main() {
    vec4 level = texture(Texture, vTexCoord) * vColor;
    vec3 glow = texture(GlowTexture, vTexCoord).rgb * vColor.a;
    FragColor = vec4(level.rgb + glow, level.a);
}

// pass 1
// Stronger lighting: the glow doubled with a soft bloom around it.
void main() {
    vec4 level = texture(Texture, vTexCoord) * vColor;
    vec3 glow = texture(GlowTexture, vTexCoord).rgb;
    vec3 bloom = Bloom(vTexCoord, 3.0) * 0.6 + Bloom(vTexCoord, 7.0) * 0.4;
    FragColor = vec4(level.rgb + (glow * 2.0 + bloom) * vColor.a, level.a);
}

// pass 2
// Dark rooms: the level is darkened and the glow acts as the light falling on it.
void main() {
    vec4 level = texture(Texture, vTexCoord) * vColor;
    vec3 glow = texture(GlowTexture, vTexCoord).rgb;
    vec3 light = glow * 1.5 + Bloom(vTexCoord, 5.0) * 1.2 + Bloom(vTexCoord, 12.0) * 0.8;
    vec3 lit = level.rgb * (vec3(0.3) + light) + glow * 0.5 * vColor.a;
    FragColor = vec4(lit, level.a);
}
