#pragma once

#include "platform/display/effectfile.h"
#include "platform/display/node.h"
#include "platform/random.h"

namespace varnholt {

/// Emits from the moment it is made. Particles are moved when they are drawn, so an emitter out of
/// sight costs nothing. It takes no touches and adds nothing to its group's bounds.
class Emitter : public Node {
public:
    /// What the particles stay put in when the emitter moves.
    enum class Space { Emitter, Parent, Screen };

    Emitter(Display& display, EffectFile settings);

    /// Its own copy. A change of the two particle sizes shows at once, any other in new particles.
    EffectFile settings;
    Space space = Space::Emitter;
    /// The particles' sizes then follow the horizontal scale of its groups too, as on a zoomed map.
    bool scalesWithParents = false;

    /// Goes on after a pause; begins anew after a stop.
    void start();
    /// Emits no more, while the particles live out their time.
    void stop();
    /// Freezes it, particles and all.
    void pause();
    bool isEmitting() const;

    std::optional<Box> localBounds() const override { return {}; }

protected:
    void draw(Painter& painter, const Transform& toPixels, double opacity) override;

private:
    struct Particle {
        Vec2 position, velocity;
        double age, lifespan;
        double startSizeOffset, finishSizeOffset;
        double rotation, spin;
        Colour startColour, finishColour;
    };

    void catchUp();
    void step(double seconds);
    void emit(double age);
    void move(Particle& particle, double seconds) const;
    double vary(double value, double variance);
    Colour vary(Colour colour, Colour variance);

    std::vector<Particle> particles;
    Random random;
    Millis updated;
    /// Seconds since the start.
    double runTime = 0;
    /// The fraction of a particle that is due.
    double owed = 1;
    bool isOn = true;
    bool isPaused = false;
};

}  // namespace varnholt
