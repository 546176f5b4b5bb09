#pragma once
// A particle system on a scene object: emits sprites from a fixed pool, moves and fades
// them, and is drawn by the UI pass (under a UI root) or by the scene pass (elsewhere,
// by the cameras that draw its object's layer). Play, stop and restart follow the usual
// rules: a stopped system emits nothing more and its particles live out their lives.
//
// Units: sizes, speeds and the shape's radius are world units, simulated in the object's
// own space (its position and rotation; the hierarchy's scale does not change them).
// Under a UI root one world unit is half the root's height in UI units (the root maps
// its height onto two world units), so an effect looks the same in a UI and in front of
// a camera of orthographic size 1.
//
// Steady state allocates nothing: the pool is made when the capacity is set, and each
// system draws its random numbers from its own small generator, seeded once from the
// engine's particle random source (so effects are repeatable and leave the game's own
// random draws untouched).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    static constexpr const char* kTypeName = "ParticleSystem";
    static constexpr int kDefaultCapacity = 64;
    static constexpr int kMaxCapacity = 4096;

    enum class Shape {
        Sphere,  // any direction
        Circle,  // directions in the object's x-y plane (the screen's plane in a UI)
        Cone,    // within `coneAngle` degrees of the object's +y
    };

    struct Particle {
        Vec3 position;  // object space, world units
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;  // at birth
        Color color = Color::White();
    };

    // Main settings (what the emitter gives a particle at birth).
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays each time it becomes enabled and active
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 1.0f;
    // Share of the start size and speed drawn at random below their value (0..1).
    float startSizeRandom = 0.0f;
    float startSpeedRandom = 0.0f;
    Color startColor = Color::White();
    // Pull along the object's -y, in multiples of 9.81 world units per second squared.
    float gravityModifier = 0.0f;

    // Emission.
    float rateOverTime = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // emitted at once at the start of each cycle

    // Shape.
    Shape shape = Shape::Sphere;
    float radius = 0.0f;  // particles are born within this distance of the centre
    float coneAngle = 25.0f;

    // Over the lifetime: the size and the alpha go linearly from 1 to these factors.
    float endSize = 1.0f;
    float endAlpha = 0.0f;

    // Renderer: the sprite each particle shows (an atlas and a sprite of it), tinted by
    // the particle's colour. A missing sprite draws nothing.
    std::string atlasName;
    std::string spriteName;

    ParticleSystem();
    ~ParticleSystem() override;

    // Starts emitting (from the start of a cycle); a system already emitting goes on.
    // With children, every system below the object plays too.
    void Play(bool withChildren = true);
    // Stops emitting; with `clear`, the live particles go at once, else they live out.
    void Stop(bool withChildren = true, bool clear = false);
    // Clears the particles and plays from the start of a cycle.
    void Restart(bool withChildren = true);
    // Removes the live particles (emission goes on when playing).
    void Clear(bool withChildren = true);
    // Play and Restart for every system on the object and below it (none of its own
    // needed).
    static void PlayAll(GameObject& root);
    static void RestartAll(GameObject& root);

    // Playing: emitting, or stopped with particles still alive.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || count_ > 0; }

    int Capacity() const { return static_cast<int>(pool_.size()); }
    // Sets the pool's size (1..kMaxCapacity); the particles beyond it go.
    void SetCapacity(int capacity);
    int ParticleCount() const { return count_; }
    const Particle* Particles() const { return pool_.data(); }
    // A particle's size and colour now, after the lifetime factors.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    // Advances the simulation by `seconds` (the frame does it with the scaled frame time).
    void Simulate(float seconds);

    // Enabled systems on active objects, in no set order.
    static const std::vector<ParticleSystem*>& All();
    // Seeds the source each new system takes its generator's seed from (tests, replays).
    static void SeedRandom(uint64_t seed);

    // Fields: "duration", "looping", "playOnAwake", "startDelay", "startLifetime",
    // "startSpeed", "startSize", "startSizeRandom", "startSpeedRandom", "startColor",
    // "gravityModifier", "rateOverTime", "burstCount", "maxParticles", "shape" ("sphere",
    // "circle", "cone"), "radius", "coneAngle", "endSize", "endAlpha", "atlas", "sprite".
    void Configure(const Json& fields) override;

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    template <typename Fn>
    void ForEach(bool withChildren, Fn&& fn);
    template <typename Fn>
    static void ForEachUnder(GameObject& root, Fn&& fn);
    void PlaySelf();
    void RestartSelf();
    void Emit(int count);
    void EmitOne();
    float NextUnit();  // uniform in [0, 1)
    void Unlist();

    std::vector<Particle> pool_;
    int count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    float emitCarry_ = 0;  // the fraction of a particle owed by the emission rate
    uint64_t rng_ = 0;
    int32_t slot_ = -1;  // place in All(), -1 while not listed
};

}  // namespace engine
