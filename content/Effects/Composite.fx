// Gameplay composite: the level image (the sprite's own texture) lit by the glow layer.
// Texture: the level image. GlowTexture: the entity and glow layer, drawn additively on black.
// BloomTexture: the glow layer's soft halo at a quarter of its resolution, which the bloom passes
// below draw from a half-resolution copy of the glow layer (pass 3 for pass 1, pass 4 for pass 2).
// The level image and the glow layer are the same size and drawn one to one, so the same texture
// coordinate addresses the same screen pixel in both; the bloom image is read filtered.
uniform sampler2D Texture;
uniform sampler2D GlowTexture;
uniform sampler2D BloomTexture;
in vec2 vTexCoord;
in vec4 vColor;
out vec4 FragColor;

// A soft halo around bright glow: eight taps on a ring of the glow layer, `radius` of its texels wide.
vec3 Bloom(sampler2D glowLayer, vec2 uv, float radius) {
    vec2 texel = radius / vec2(textureSize(glowLayer, 0));
    vec3 sum = vec3(0.0);
    sum += texture(glowLayer, uv + texel * vec2(1.0, 0.0)).rgb;
    sum += texture(glowLayer, uv + texel * vec2(-1.0, 0.0)).rgb;
    sum += texture(glowLayer, uv + texel * vec2(0.0, 1.0)).rgb;
    sum += texture(glowLayer, uv + texel * vec2(0.0, -1.0)).rgb;
    sum += texture(glowLayer, uv + texel * vec2(0.7, 0.7)).rgb;
    sum += texture(glowLayer, uv + texel * vec2(-0.7, 0.7)).rgb;
    sum += texture(glowLayer, uv + texel * vec2(0.7, -0.7)).rgb;
    sum += texture(glowLayer, uv + texel * vec2(-0.7, -0.7)).rgb;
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
    vec3 bloom = texture(BloomTexture, vTexCoord).rgb;
    FragColor = vec4(level.rgb + (glow * 2.0 + bloom) * vColor.a, level.a);
}

// pass 2
// Dark rooms: the level is darkened to the shade in the colour's rgb (where no light falls, the
// level drawn in that colour gives the same) and the glow acts as the light falling on it.
void main() {
    vec4 level = texture(Texture, vTexCoord);
    vec3 glow = texture(GlowTexture, vTexCoord).rgb;
    // Stored halved by pass 4, to stay within what the bloom image holds.
    vec3 light = glow * 1.5 + texture(BloomTexture, vTexCoord).rgb * 2.0;
    vec3 lit = level.rgb * (vColor.rgb + light) + glow * 0.5 * vColor.a;
    FragColor = vec4(lit, level.a * vColor.a);
}

// pass 3
// The bloom of pass 1 (rings of 3 and 7 screen pixels), drawn from the half-resolution glow layer.
void main() {
    FragColor = vec4(Bloom(Texture, vTexCoord, 1.5) * 0.6 + Bloom(Texture, vTexCoord, 3.5) * 0.4, 1.0);
}

// pass 4
// The bloom of pass 2 (rings of 5 and 12 screen pixels), halved.
void main() {
    FragColor = vec4((Bloom(Texture, vTexCoord, 2.5) * 1.2 + Bloom(Texture, vTexCoord, 6.0) * 0.8) * 0.5, 1.0);
}
