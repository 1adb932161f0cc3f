/*
 * Simulates particles lazily and draws them as quads. `draw` calls `catchUp`, which hands the time
 * since the last update to `step`, and that moves the living particles, adds those due and erases
 * the dead. `updated` marks the moment the particles have been worked out to and `runTime` the
 * seconds of the run so far, so a change of the running state has to account for the time between
 * first. Positions are kept in the chosen `space` and mapped to pixels only in drawing.
 */
#include "platform/display/emitter.h"

#include "platform/render/painter.h"

#include <algorithm>
#include <numbers>

namespace varnholt {

namespace {

constexpr double degree = std::numbers::pi / 180;

double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

}  // namespace

Emitter::Emitter(Display& display, EffectFile settings)
    : Node(display), settings(std::move(settings)), random(++display.emittersMade),
      updated(display.scheduler().now()) {
    isParticles = true;
}

void Emitter::start() {
    if (isPaused) {
        isPaused = false;
        // Without this the pause would count as running time: a 2 second effect paused for 5 would
        // seem over and begin anew.
        updated = display().scheduler().now();
    }
    if (isEmitting())
        return;
    // Brings the last run's particles up to now, so that none of the time before the restart
    // counts in the new run.
    catchUp();
    isOn = true;
    runTime = 0;
    owed = 1;
}

void Emitter::stop() {
    if (!isOn)
        return;
    // Must come before `isOn` is cleared, since particles due since the last drawing are born only
    // while it is set.
    catchUp();
    isOn = false;
}

void Emitter::pause() {
    if (isPaused)
        return;
    // What was not drawn need not be worked out: it is frozen as it was last seen.
    runTime += (display().scheduler().now() - updated) / 1s;
    isPaused = true;
}

bool Emitter::isEmitting() const {
    const double running = runTime + (display().scheduler().now() - updated) / 1s;
    return isOn && !isPaused && (settings.duration < 0 || running <= settings.duration);
}

void Emitter::catchUp() {
    const Millis now = display().scheduler().now();
    const double seconds = (now - std::exchange(updated, now)) / 1s;
    if (!isPaused && seconds > 0)
        step(seconds);
}

void Emitter::step(double seconds) {
    for (Particle& particle : particles)
        move(particle, seconds);

    const double before = std::exchange(runTime, runTime + seconds);
    if (isOn && settings.duration == 0 && before == 0) {
        for (int i = 0; i < settings.maxParticles; ++i)
            emit(seconds);
    } else if (isOn && settings.duration != 0) {
        // Each is born at its own moment, and none that would be dead by now.
        const double from =
            std::max(before, runTime - settings.lifespan - settings.lifespanVariance);
        const double until = settings.duration < 0 ? runTime : std::min(runTime, settings.duration);
        const double rate = settings.maxParticles / settings.lifespan;
        // `owed` counts the births due up to `until`, and the oldest comes first. At 50 a second,
        // 2.5 owed gives ages 0.03 and 0.01 and carries 0.5 over. If the duration ended within
        // this step, the time since then is added to each age.
        for (owed += std::max(until - from, 0.0) * rate; owed >= 1 && until > from; --owed)
            emit(std::min(runTime - until + (owed - 1) / rate, seconds));
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifespan; });
}

void Emitter::emit(double age) {
    const EffectFile& s = settings;
    const double angle = vary(s.angle, s.angleVariance) * degree;
    Vec2 position{vary(0, s.sourcePositionVariance.x), vary(0, s.sourcePositionVariance.y)};
    Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(s.speed, s.speedVariance);
    if (space != Space::Emitter) {
        const Transform toSpace = space == Space::Parent ? transform() : contentTransform();
        // The difference of two mapped points keeps rotation and scale but drops the translation;
        // it needs `position` still unmapped.
        velocity = toSpace(position + velocity) - toSpace(position);
        position = toSpace(position);
    }
    particles.push_back(
        {position, velocity, 0, vary(s.lifespan, s.lifespanVariance),
         vary(0, s.startParticleSizeVariance), vary(0, s.finishParticleSizeVariance),
         vary(s.rotation, s.rotationVariance), vary(s.spin, s.spinVariance),
         vary(s.startColour, s.startColourVariance), vary(s.finishColour, s.finishColourVariance)});
    move(particles.back(), age);
}

void Emitter::move(Particle& particle, double seconds) const {
    constexpr double longestStep = 0.05;
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    // Short steps keep the path from changing much after a long gap: 0.12 seconds go as 0.05, 0.05
    // and 0.02.
    for (; seconds > 0 && particle.age < particle.lifespan; seconds -= longestStep) {
        const double dt = std::min(seconds, longestStep);
        // The power makes drag independent of the step's length: 0.5 leaves half the speed after a
        // second, and 1 or more stops the particle.
        const double kept = settings.drag > 0 ? std::pow(std::max(1 - settings.drag, 0.0), dt) : 1;
        particle.velocity = (particle.velocity + settings.gravity * dt) * kept;
        particle.position = particle.position + particle.velocity * dt;
    }
}

double Emitter::vary(double value, double variance) {
    return variance == 0 ? value : value + (2 * random.fraction() - 1) * variance;
}

Colour Emitter::vary(Colour colour, Colour variance) {
    return {vary(colour.r, variance.r), vary(colour.g, variance.g), vary(colour.b, variance.b),
            vary(colour.a, variance.a)};
}

void Emitter::draw(Painter& painter, const Transform& toPixels, double opacity) {
    if (!settings.picture)
        return;
    catchUp();

    const Transform& contentToPixels = painter.canvas().contentToPixels;
    // `toPixels` includes the emitter's own transform, which the inverse takes off again for
    // particles kept in the parent.
    const Transform spaceToPixels = space == Space::Emitter  ? toPixels
                                    : space == Space::Parent ? toPixels * transform().inverse()
                                                             : contentToPixels;
    const double pixelsPerUnit =
        scalesWithParents ? toPixels.scale().x : contentToPixels.a * std::abs(yScale);
    const double aspect = settings.picture->size().x / settings.picture->size().y;
    const Material material{.picture = settings.picture.get(), .blend = settings.blend};

    for (const Particle& p : particles) {
        // `step` has erased whatever reached its lifespan, so the divisor is above 0 and the
        // result below 1.
        const double life = p.age / p.lifespan;
        // Both sizes are held at 0 or above before mixing. From 16 to 0, a quarter of the way
        // through life gives 12 units; at 2 pixels a unit, half of that height is 12 pixels.
        const double half =
            mix(std::max(settings.startParticleSize + p.startSizeOffset, 0.0),
                std::max(settings.finishParticleSize + p.finishSizeOffset, 0.0), life) *
            pixelsPerUnit / 2;
        double strength = opacity;
        if (life < settings.fadeIn)
            strength *= life / settings.fadeIn;
        if (1 - life < settings.fadeOut)
            strength *= (1 - life) / settings.fadeOut;

        const Vec2 centre = spaceToPixels(p.position);
        double angle = p.rotation * degree;
        if (settings.facesMotion) {
            // Measured between mapped points, so that the heading includes the rotation of the
            // space the particle lives in.
            const Vec2 way = spaceToPixels(p.position + p.velocity) - centre;
            angle += std::atan2(way.y, way.x);
        }
        const double cos = std::cos(angle) * half;
        const double sin = std::sin(angle) * half;
        painter.drawQuad(
            cornersOf({-aspect, -1, 2 * aspect, 2}, {cos, sin, -sin, cos, centre.x, centre.y}),
            material, colourAt(Paint::gradient(p.startColour, p.finishColour), {0, life}, 1),
            strength);
    }
}

}  // namespace varnholt
