#pragma once

#include "engine/armature/SkeletonData.h"
#include "skeleton/ArmatureNode.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kavrin {

/// Hands out empty armature nodes at once and fills them in a later frame. A worker thread reads and parses the
/// skeletons; everything else happens on the main thread.
class ArmatureLoader {
public:
    static ArmatureLoader& getInstance();

    /// The data name is by default the armature's. The node keeps its requests meanwhile, and may be let go of.
    Ref<ArmatureNode> buildAsyncArmatureNode(const std::string& skeletonPath, const std::string& atlasPath,
                                             const std::string& armatureName, const std::string& dataName = {});

    /// Whether a request is open, and the loader therefore looks for answers in every frame.
    bool isPolling() const { return polling; }

private:
    /// A node that waits for its armature.
    struct AnimationStruct {
        std::string armatureName;
        std::weak_ptr<ArmatureNode> node;
    };

    /// An open request.
    struct AsyncStruct {
        std::string skeletonPath;
        std::string atlasPath;
        std::vector<AnimationStruct> waiters;
    };

    /// All that crosses between the threads: a file on the way there, with its data on the way back.
    struct Job {
        std::string dataName;
        std::string file;
        std::optional<SkeletonData> data;
    };

    void submit(Job job);
    void pollNextFrame();
    void loadDataAsyncCallBack();
    void finish(Job job);
    /// The worker's loop.
    void loadData(const std::stop_token& stop);
    std::optional<Job> awaitJob(const std::stop_token& stop);

    /// By data name. The main thread's own, like `polling`.
    std::map<std::string, AsyncStruct> requests;
    bool polling = false;

    /// Guards both queues.
    std::mutex mutex;
    std::deque<Job> queued;
    std::deque<Job> answered;
    std::condition_variable_any wake;

    /// Last, so that it has ended before anything that it uses is destroyed.
    std::jthread worker;
};

} // namespace kavrin
