/*
 * Emits, moves and draws short-lived square particles. Update feeds a time step to Simulate, which
 * ages and moves the living particles, removes the dead and then emits new ones; Draw turns the
 * survivors into quads through PopulateMesh. Play resets the cycle clock that times the bursts,
 * and one random source is shared by every system.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

Random& Effects() {
    static Random random(0x5eed'ef1ec7ULL);
    return random;
}

float Pick(const Range& range) {
    // An empty or reversed range yields min without drawing a random number, so widening a range
    // shifts the draws that follow it.
    if (range.max <= range.min) return range.min;
    return Effects().Range(range.min, range.max);
}

constexpr float DegToRad = std::numbers::pi_v<float> / 180;

}  // namespace

void ParticleSystem::SeedEffects(std::uint64_t seed) {
    Effects() = Random(seed);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

// Restarts the cycle but leaves living particles in flight.
void ParticleSystem::Play() {
    playing_ = true;
    clock_ = 0;
    emitDebt_ = 0;
    // Bursts at time 0 come out at once, so an effect played this frame shows this frame.
    for (const auto& burst : bursts)
        if (burst.time <= 0) Emit(burst.count);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not held back for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float angle = (direction + (Effects().Value() - 0.5f) * spread) * DegToRad;
        // The square root spreads births evenly over the area: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the circle.
        float radius = shapeRadius > 0 ? shapeRadius * std::sqrt(Effects().Value()) : 0;
        float place = Effects().Value() * 2 * std::numbers::pi_v<float>;
        p.position = {std::cos(place) * radius, std::sin(place) * radius};
        float s = Pick(speed);
        p.velocity = {std::cos(angle) * s, std::sin(angle) * s};
        // The floor keeps life above zero, since PopulateMesh divides age by it.
        p.life = std::max(0.01f, Pick(lifetime));
        p.size = Pick(size);
        p.rotation = Pick(rotation);
        p.spin = Pick(angularVelocity);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        // The clamp stops a long step from turning the velocity around.
        if (drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removal comes before emission, so the dead free their places under maxParticles and newborns
    // are first drawn at their birth position.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_) return;

    float before = clock_;
    clock_ += dt;
    for (const auto& burst : bursts)
        if (burst.time > 0 && burst.time > before && burst.time <= clock_) Emit(burst.count);
    emitDebt_ += emissionRate * dt;
    // Fractions carry over between steps: at 0.48 particles a step, the third step reaches 1.44,
    // emits one and keeps 0.44.
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
    if (clock_ >= duration) {
        if (looping) {
            clock_ = std::fmod(clock_, std::max(duration, 0.001f));
            // The wrap skipped the start of the new cycle, so bursts up to the wrapped clock fire
            // here, including those at time 0.
            for (const auto& burst : bursts)
                if (burst.time <= clock_) Emit(burst.count);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Update() {
    Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::PopulateMesh(Mesh& mesh) {
    Color tint = DrawnColor();
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        Color c = Color::Lerp(startColor, endColor, t);
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        // Half the edge: size 40 with endSizeFactor 0 is 10 at mid-life.
        float half = p.size * (1 + (endSizeFactor - 1) * t) / 2;
        float cs = std::cos(p.rotation * DegToRad), sn = std::sin(p.rotation * DegToRad);
        auto corner = [&](float x, float y) { return p.position + Vec2{x * cs - y * sn, x * sn + y * cs}; };
        std::uint32_t b = mesh.AddVertex(corner(-half, -half), {0, 0}, c);
        mesh.AddVertex(corner(-half, half), {0, 1}, c);
        mesh.AddVertex(corner(half, half), {1, 1}, c);
        mesh.AddVertex(corner(half, -half), {1, 0}, c);
        mesh.AddTriangle(b, b + 1, b + 2);
        mesh.AddTriangle(b + 2, b + 3, b);
    }
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    Mesh& mesh = context.ScratchMesh();
    PopulateMesh(mesh);
    Vec2 largest{size.max * std::max(1.0f, endSizeFactor), size.max * std::max(1.0f, endSizeFactor)};
    context.AddMesh(mesh, picture, largest);
}

}  // namespace engine::ui
