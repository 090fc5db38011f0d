#pragma once

// Small picture particles on the UI, for match sparkles, reward glitter and confetti. Particles are
// born in bursts at set times and at a steady rate, from a point or a circle, fly out within a cone,
// fall under gravity, spin, and change colour and size over their life. They live in the object's own
// space, so an effect moves with its object. Randomness comes from a source of its own, so effects
// never change the game's random sequence. Effects do not catch the pointer.

#include "engine/core/Random.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine::ui {

struct Range {
    float min = 0;
    float max = 0;
};

class ParticleSystem : public Graphic {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 10;
    };

    ParticleSystem() { raycastTarget = false; }

    std::string picture;  // content address; empty for plain squares
    float duration = 1;   // one cycle
    bool looping = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    int maxParticles = 200;

    Range lifetime{0.6f, 1.0f};
    Range speed{200, 400};
    Range size{20, 40};
    Range rotation{0, 0};         // degrees at birth
    Range angularVelocity{0, 0};  // degrees a second
    float emissionRate = 0;       // particles a second while playing
    std::vector<Burst> bursts;

    float shapeRadius = 0;  // born anywhere inside this circle
    float direction = 90;   // degrees, 90 is up
    float spread = 360;     // the cone's full width in degrees
    Vec2 gravity{0, 0};     // canvas units a second squared
    float drag = 0;         // share of the speed lost each second

    Color startColor = Color::White();
    Color endColor = Color::White();  // colour over life, blended from start to end
    float endSizeFactor = 1;          // size over life, from 1 to this

    void Play();
    // Stops emitting; particles alive fly on until they die, unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void Simulate(float dt);
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsRunning() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Seeds the effects' shared random source (tests and the driver).
    static void SeedEffects(std::uint64_t seed);

    void Update() override;
    void PopulateMesh(Mesh& mesh) override;
    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
    };

    std::vector<Particle> particles_;
    bool playing_ = false;
    float clock_ = 0;
    float emitDebt_ = 0;
};

}  // namespace engine::ui
