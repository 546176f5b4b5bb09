/*
 * Runs particle emitters over a fixed pool whose first count_ entries are the live particles.
 * Play, Stop, Restart and Clear only set flags and counters; Simulate, called from Update, ages
 * and moves the particles, then works through start delay, burst and rate, and creates new ones
 * through Emit. emitting_ tells whether new particles come, while playing_ stays set until the
 * last one has died. Enabled systems are also kept in one process-wide list, where each remembers
 * its own slot.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldReaders.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Cycles shorter than this are read as this long, so one frame never loops without end.
constexpr float kMinDuration = 0.02f;
// A longer step (a stalled frame) is simulated as this long.
constexpr float kMaxStep = 1.0f;

std::vector<ParticleSystem*>& Listed() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

// Where every new system's seed comes from: its own source, so that effects never take
// the values a test scripted into the shared random source.
Random& SeedSource() {
    static Random source(0x9a27c1e5u);
    return source;
}

// The first draw fills the bits from 31 up and the second the bits below. Each new system takes
// two draws, so the order in which systems are created decides their seeds.
uint64_t NextSeed() {
    Random& r = SeedSource();
    const auto high = static_cast<uint64_t>(r.Range(0, 0x7fffffff));
    const auto low = static_cast<uint64_t>(r.Range(0, 0x7fffffff));
    return (high << 31 ^ low) | 1u;  // xorshift needs a state other than zero
}

// The settings are public fields that can hold anything, so they are cleaned where they are used.
// Negative, infinite and NaN values all become 0.
float NonNegative(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

}  // namespace

ParticleSystem::ParticleSystem()
    : atlasName(art::kCommonAtlas), spriteName(art::kGlow), pool_(kDefaultCapacity), rng_(NextSeed()) {}

ParticleSystem::~ParticleSystem() { Unlist(); }

// These templates have their bodies in this source file, so only code in this file can use them.
template <typename Fn>
void ParticleSystem::ForEachUnder(GameObject& root, Fn&& fn) {
    for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>(true))
        if (!system->IsDestroyed()) fn(*system);
}

template <typename Fn>
void ParticleSystem::ForEach(bool withChildren, Fn&& fn) {
    if (withChildren) ForEachUnder(gameObject(), fn);
    else fn(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::PlayAll(GameObject& root) {
    ForEachUnder(root, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
    // A repeated Play must not fire the burst again or reset the cycle. A stopped system whose
    // particles still live does get past this and starts a new cycle beside them.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    // The burst is only noted here; Simulate emits it once the delay has run out.
    burstDue_ = true;
    delayLeft_ = NonNegative(startDelay);
    cycleTime_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& s) {
        s.emitting_ = false;
        if (clear) s.count_ = 0;
        // With particles left, playing_ stays set and Simulate clears it when the last one dies.
        if (s.count_ == 0) s.playing_ = false;
    });
}

void ParticleSystem::RestartSelf() {
    count_ = 0;
    // Both flags must be down first, or PlaySelf would take the system for a running one and
    // return.
    playing_ = false;
    emitting_ = false;
    PlaySelf();
}

void ParticleSystem::Restart(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.RestartSelf(); });
}

void ParticleSystem::RestartAll(GameObject& root) {
    ForEachUnder(root, [](ParticleSystem& s) { s.RestartSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.count_ = 0;
        if (!s.emitting_) s.playing_ = false;
    });
}

void ParticleSystem::SetCapacity(int capacity) {
    capacity = std::clamp(capacity, 1, kMaxCapacity);
    if (capacity == Capacity()) return;
    // May move the pool, so pointers from Particles() do not survive a change of capacity. When it
    // shrinks, the particles with the highest indices go, which need not be the oldest.
    pool_.resize(static_cast<size_t>(capacity));
    count_ = std::min(count_, capacity);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1.0f;
    // Size 2 with endSize 0.5 is 2 * (1 - 0.5 * 0.5) = 1.5 at half the lifetime.
    return p.size * (1.0f + (endSize - 1.0f) * t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1.0f;
    Color c = p.color;
    // The factor is clamped, so an endAlpha above 1 cannot lift the alpha over its start value.
    c.a *= Clamp01(1.0f + (endAlpha - 1.0f) * t);
    return c;
}

void ParticleSystem::Simulate(float seconds) {
    // Written this way round so that NaN is refused along with zero and negative steps.
    if (!(seconds > 0)) return;
    seconds = std::min(seconds, kMaxStep);
    const Vec3 pull{0, -kGravity * gravityModifier * seconds, 0};
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and `i` stays, so the moved one is still
            // simulated in this step. Particles therefore change order as others die.
            p = pool_[static_cast<size_t>(--count_)];
            continue;
        }
        // Velocity changes before position: from rest, with gravityModifier 1 and a step of 0.1 s,
        // it falls at 0.981 and moves 0.0981 in this same step.
        p.velocity += pull;
        p.position += p.velocity * seconds;
        ++i;
    }
    if (!emitting_) {
        if (count_ == 0) playing_ = false;
        return;
    }
    if (delayLeft_ > 0) {
        // The delay uses up only its share of the step. A delay of 0.5 with steps of 0.3 leaves
        // 0.2, then 0, and the second step still has 0.1 s to emit in.
        const float used = std::min(delayLeft_, seconds);
        delayLeft_ -= used;
        seconds -= used;
        if (delayLeft_ > 0) return;
    }
    if (burstDue_) {
        burstDue_ = false;
        Emit(burstCount);
    }
    const float cycle = std::max(kMinDuration, NonNegative(duration));
    const float rate = NonNegative(rateOverTime);
    // Splits the step at the cycle ends, so that each cycle begun in it gets its burst. With the
    // shortest cycle and the longest step that is about 50 rounds.
    while (seconds > 0 && emitting_) {
        const float step = std::min(seconds, cycle - cycleTime_);
        emitCarry_ += step * rate;
        // Whole particles are emitted and the fraction carries over: at 10 per second, steps of
        // 0.25 s give 2.5, so 2 now, and then 3.0, so 3.
        const float whole = std::floor(emitCarry_);
        emitCarry_ -= whole;
        // Limited before the cast, because converting a float too large for an int is undefined.
        Emit(static_cast<int>(std::min(whole, static_cast<float>(kMaxCapacity))));
        cycleTime_ += step;
        seconds -= step;
        if (cycleTime_ < cycle) break;
        cycleTime_ = 0;
        if (looping) {
            // The next cycle's burst; the first one came through burstDue_.
            Emit(burstCount);
        } else {
            emitting_ = false;
            if (count_ == 0) playing_ = false;
        }
    }
}

void ParticleSystem::Emit(int count) {
    // A full pool drops the rest; they are not made up for later.
    for (int i = 0; i < count && count_ < Capacity(); ++i) EmitOne();
}

// Needs a free slot, which Emit checks. The number and order of the NextUnit draws decide what a
// given seed produces, so changing them changes repeatable effects.
void ParticleSystem::EmitOne() {
    Vec3 direction;
    switch (shape) {
        case Shape::Circle: {
            const float a = NextUnit() * 2 * kPi;
            direction = {std::cos(a), std::sin(a), 0};
            break;
        }
        case Shape::Cone: {
            // A coneAngle of 25 gives 25/90 of a right angle, so a tilt from 0 to 25 degrees;
            // values above 90 count as 90.
            const float spread = Clamp01(coneAngle / 90.0f) * NextUnit() * kPi / 2;
            const float around = NextUnit() * 2 * kPi;
            direction = {std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around)};
            break;
        }
        case Shape::Sphere: {
            // An even draw of the height z spreads directions evenly over the sphere; two evenly
            // drawn angles would crowd them at the poles.
            const float z = NextUnit() * 2 - 1;
            const float a = NextUnit() * 2 * kPi;
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            direction = {r * std::cos(a), r * std::sin(a), z};
            break;
        }
    }
    // The slot may hold a dead particle's values, so every field is set below.
    Particle& p = pool_[static_cast<size_t>(count_++)];
    p.position = direction * (NonNegative(radius) * NextUnit());
    // Same direction as the offset, so particles fly away from the centre. A startSpeed of 4 with
    // startSpeedRandom 0.25 gives speeds between 3 and 4.
    p.velocity = direction * (startSpeed * (1.0f - Clamp01(startSpeedRandom) * NextUnit()));
    p.age = 0;
    // Never zero, as age is divided by it.
    p.lifetime = std::max(1e-3f, NonNegative(startLifetime));
    p.size = NonNegative(startSize) * (1.0f - Clamp01(startSizeRandom) * NextUnit());
    p.color = startColor;
}

float ParticleSystem::NextUnit() {
    // xorshift64*: small, fast and good enough for where a spark flies.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const uint64_t out = rng_ * 0x2545F4914F6CDD1DULL;
    // The top 24 bits fit a float exactly, so the largest result is 1 - 1/16777216 and never
    // rounds up to 1.
    return static_cast<float>(out >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::OnEnable() {
    if (slot_ < 0) {
        slot_ = static_cast<int32_t>(Listed().size());
        Listed().push_back(this);
    }
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    Unlist();
    emitting_ = false;
    playing_ = false;
    count_ = 0;
}

void ParticleSystem::OnDestroy() { Unlist(); }

// Constant-time removal: the last system takes over the freed slot. Code walking All() must not
// disable systems on the way, or the moved one can be skipped.
void ParticleSystem::Unlist() {
    if (slot_ < 0) return;
    auto& all = Listed();
    ParticleSystem* last = all.back();
    all[static_cast<size_t>(slot_)] = last;
    last->slot_ = slot_;
    all.pop_back();
    // Must come last, since `last` may be this very system and has just been given the old slot.
    // The -1 makes further calls from OnDisable, OnDestroy and the destructor do nothing.
    slot_ = -1;
}

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Listed(); }

// Systems that already exist keep their generators; only those created afterwards are affected.
void ParticleSystem::SeedRandom(uint64_t seed) { SeedSource().Seed(seed); }

// Each read passes the present value as its fallback, so a field left out keeps its setting. Most
// numbers are stored as read and limited where the simulation uses them.
void ParticleSystem::Configure(const Json& f) {
    duration = json::GetFloat(f, "duration", duration);
    looping = json::GetBool(f, "looping", looping);
    playOnAwake = json::GetBool(f, "playOnAwake", playOnAwake);
    startDelay = json::GetFloat(f, "startDelay", startDelay);
    startLifetime = json::GetFloat(f, "startLifetime", startLifetime);
    startSpeed = json::GetFloat(f, "startSpeed", startSpeed);
    startSize = json::GetFloat(f, "startSize", startSize);
    startSizeRandom = json::GetFloat(f, "startSizeRandom", startSizeRandom);
    startSpeedRandom = json::GetFloat(f, "startSpeedRandom", startSpeedRandom);
    startColor = fields::GetColor(f, "startColor", startColor);
    gravityModifier = json::GetFloat(f, "gravityModifier", gravityModifier);
    rateOverTime = json::GetFloat(f, "rateOverTime", rateOverTime);
    burstCount = std::clamp(json::GetInt(f, "burstCount", burstCount), 0, kMaxCapacity);
    if (json::Member(f, "maxParticles").is_number()) SetCapacity(json::GetInt(f, "maxParticles", Capacity()));
    const std::string kind = json::GetString(f, "shape", "");
    if (kind == "sphere") shape = Shape::Sphere;
    else if (kind == "circle") shape = Shape::Circle;
    else if (kind == "cone") shape = Shape::Cone;
    else if (!kind.empty()) Log::Warning("ParticleSystem: unknown shape \"" + kind + "\", keeping the default");
    radius = json::GetFloat(f, "radius", radius);
    coneAngle = json::GetFloat(f, "coneAngle", coneAngle);
    endSize = json::GetFloat(f, "endSize", endSize);
    endAlpha = json::GetFloat(f, "endAlpha", endAlpha);
    atlasName = json::GetString(f, "atlas", atlasName);
    spriteName = json::GetString(f, "sprite", spriteName);
}

}  // namespace engine
