/*
 * Moves the properties of a display object over time. Node::to() hands a RunningTransition to the
 * scheduler, whose steps wait out the delay, read the start values once, and then write eased
 * values into the object until the last pass ends. The task is also filed under the object and, if
 * it has one, under its tag, so that either can cancel it.
 */
#include "platform/display/display.h"
#include "platform/display/nodeextras.h"

namespace varnholt {

/// Counts on the object the transitions that move it for ever, from their start to their end.
struct EndlessTransition {
    static void begin(Node& node) { ++node.endlessTransitions; }
    static void end(Node& node) { --node.endlessTransitions; }
};

namespace {

class RunningTransition : public Scheduler::Animation {
public:
    // Time starts below zero by the delay, so one clock serves both the wait and the run.
    RunningTransition(Handle<Node> target, Transition plan)
        : target(std::move(target)), plan(std::move(plan)), time(-this->plan.delay) {}
    ~RunningTransition() override {
        // Undoes the count made in start(), and only if that was reached: one that ends during its
        // delay was never counted.
        if (isEndless && target)
            EndlessTransition::end(*target);
    }
    RunningTransition(const RunningTransition&) = delete;
    RunningTransition& operator=(const RunningTransition&) = delete;

    void advance(Millis elapsed) override {
        time += elapsed;
        if (time < -tolerance)
            return;
        if (!hasStarted)
            start();
        if (isOver)
            return;

        // The whole part counts finished passes and the rest is the place in the current one: 500
        // ms into passes of 200 ms is 2.5, so the third is half done. The tolerance lets a step
        // that falls short of an end by a rounding error still count as reaching it.
        const double passes = plan.time > Millis::zero() ? (time + tolerance) / plan.time : 1;
        if (plan.iterations > 0 && (passes >= plan.iterations || plan.time <= Millis::zero()))
            finish();
        else
            show(plan.easing(passes - std::floor(passes)));
    }

private:
    static constexpr Millis tolerance{1e-4};

    struct Track {
        // Points into the target itself, so a track must not be used once that is gone.
        double* value;
        double from;
        double to;
    };

    void start() {
        hasStarted = true;
        isEndless = plan.iterations <= 0 && plan.time > Millis::zero();
        if (isEndless)
            EndlessTransition::begin(*target);
        // Comes before the tracks, so values that onStart sets on the object are the ones it
        // starts from.
        if (plan.onStart)
            plan.onStart();
        track(target->x, plan.x);
        track(target->y, plan.y);
        track(target->xScale, plan.xScale ? plan.xScale : plan.scale);
        track(target->yScale, plan.yScale ? plan.yScale : plan.scale);
        track(target->rotation, plan.rotation);
        track(target->alpha, plan.alpha);

        const Handle<Shape> shape = target.as<Shape>();
        if (!shape)
            return;
        track(shape->width, plan.width);
        track(shape->height, plan.height);
        track(shape->effect.parameters[0], plan.intensity);
        // Both ends of the fill go to the same colour, so a gradient ends up plain.
        if (plan.fill)
            for (Colour* colour : {&shape->fill.from, &shape->fill.to})
                for (const auto channel : {&Colour::r, &Colour::g, &Colour::b, &Colour::a})
                    track(colour->*channel, *plan.fill.*channel);
    }

    void track(double& value, std::optional<double> to) {
        if (to)
            tracks.push_back({&value, value, *to});
    }

    void show(double progress) {
        // At 1 the target is written as it is, since the sum could miss it by a rounding error.
        // Progress is not clamped: from 10 to 20, 1.2 gives 22.
        for (const auto& [value, from, to] : tracks)
            *value = progress == 1 ? to : from + (to - from) * progress;
        if (plan.onStep)
            plan.onStep(progress);
    }

    void finish() {
        // A curve that ends on 0 leaves the object at its start values. The last values are in
        // place before onComplete runs, and removal comes last, so onComplete still finds the
        // object.
        isOver = true;
        // Every curve ends on 0 or 1, give or take a rounding error.
        show(std::round(plan.easing(1)));
        if (plan.onComplete)
            plan.onComplete();
        if (plan.removeAtEnd)
            target.remove();
    }

    Handle<Node> target;
    Transition plan;
    /// Since the end of the delay.
    Millis time;
    bool hasStarted = false;
    bool isEndless = false;
    std::vector<Track> tracks;
};

}  // namespace

Task Node::to(Transition transition) {
    if (isRemoved())
        return {};
    // Copied now, because the transition is moved away below.
    const std::string tag = transition.tag;
    Scheduler& scheduler = owner->scheduler();
    Task task = extras().transitions.own(
        scheduler.addAnimation(std::make_shared<RunningTransition>(this, std::move(transition))));
    if (!tag.empty())
        owner->tagged.try_emplace(tag, scheduler).first->second.own(task);
    return task;
}

void Node::cancelTransitions() {
    // Without extras no transition was ever started here, and cancelling need not create them.
    if (rare)
        rare->transitions.cancelAll();
}

void Display::cancelTransitions(std::string_view tag) {
    if (const auto found = tagged.find(tag); found != tagged.end())
        found->second.cancelAll();
}

Task Scope::to(const Handle<Node>& target, Transition transition) {
    return target ? own(target->to(std::move(transition))) : Task();
}

}  // namespace varnholt
