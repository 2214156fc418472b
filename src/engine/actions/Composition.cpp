/*
 * Combines actions into larger ones whose durations follow from their parts. `sequence`, `repeat`
 * and `forever` are the same `Succession` with different counts, while `spawn` plays its parts
 * side by side. Runs share one list of steps, and the progress lives in the playhead that each
 * start creates. Once a run is marked as stopped, no further step or part is played.
 */
#include "engine/actions/Actions.h"

#include "engine/base/Ref.h"

#include <limits>

namespace engine {

namespace {

using Steps = Ref<const std::vector<Action>>;

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays `count` actions in turn, going round `steps`. A long frame finishes every step that it passes over.
class Succession {
public:
    Succession(Action::Run& sharedRun, Steps allSteps, double stepCount, double duration)
        : run(sharedRun), steps(std::move(allSteps)), count(stepCount), total(duration) {}

    // `elapsed` counts from the start of the whole succession. With steps of 1 and 2 seconds, a
    // frame at 1.5 finishes the first at 1, then starts the second and shows it at 0.5. A step
    // starts only when its turn comes, so it reads the node as the steps before left it. `played`
    // never goes back, even if an easing lowers `elapsed`.
    void operator()(double elapsed) {
        while (static_cast<double>(played) < count && !run.stopped) {
            const Action& step = (*steps)[played % steps->size()];
            if (!current)
                current = step.start(run);
            // `stepStart` is a running sum and may round to slightly more than the true start; the
            // bound of `total` still lets the last step finish on time.
            if (step.getDuration() > 0 && elapsed < std::min(total, stepStart + step.getDuration())) {
                current(std::max(elapsed - stepStart, 0.0));
                return;
            }
            // `current` is emptied so that the next step gets a playhead of its own.
            std::exchange(current, nullptr)(step.getDuration());
            stepStart += step.getDuration();
            ++played;
            // An endless round that takes no time goes round once a frame.
            if (count == kEndless && step.getDuration() == 0)
                return;
        }
    }

private:
    Action::Run& run;
    Steps steps;
    double count;
    double total;
    std::size_t played = 0;
    double stepStart = 0;
    Action::Playhead current;
};

Action succession(std::vector<Action> steps, double count, double duration) {
    return {duration, [shared = make<const std::vector<Action>>(std::move(steps)), count, duration](Action::Run& run) {
                return Succession(run, shared, count, duration);
            }};
}

} // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps)
        duration += step.getDuration();
    // Counted before the call below, which may empty `steps` before its other arguments are read.
    const auto count = static_cast<double>(steps.size());
    return succession(std::move(steps), count, duration);
}

Action repeat(Action body, int times) {
    // Without the test, an endless body repeated 0 times would give infinity times 0, which is not
    // a number.
    const double duration = times > 0 ? body.getDuration() * times : 0;
    return succession({std::move(body)}, times, duration);
}

Action forever(Action body) {
    return succession({std::move(body)}, kEndless, kEndless);
}

Action spawn(std::vector<Action> parts) {
    double longest = 0;
    for (const Action& part : parts)
        longest = std::max(longest, part.getDuration());

    // A shorter part plays once to its end and then waits; the longest ones follow an easing past their ends.
    for (Action& part : parts)
        if (part.getDuration() < longest)
            part = sequence(std::move(part));

    return {longest, [shared = make<const std::vector<Action>>(std::move(parts))](Action::Run& run) {
                std::vector<Action::Playhead> playheads;
                playheads.reserve(shared->size());
                // All parts start before the first one plays, so none begins from what another's
                // playing has already changed.
                for (const Action& part : *shared)
                    playheads.push_back(part.start(run));
                return [&run, playheads = std::move(playheads)](double elapsed) {
                    for (const auto& playhead : playheads)
                        if (!run.stopped)
                            playhead(elapsed);
                };
            }};
}

} // namespace engine
