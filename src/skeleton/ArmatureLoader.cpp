/*
 * Loads skeletons on a worker thread for nodes that the caller already holds. A request is
 * recorded under its data name and a job is queued; the worker reads and parses the file and
 * queues the job again as answered. A poll in a later frame then stores the data, loads the atlas
 * and tells the waiting nodes. Only the two queues are shared, under the mutex; requests, polling
 * and the factory belong to the main thread.
 */
#include "skeleton/ArmatureLoader.h"

#include "engine/armature/SkeletonReader.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "skeleton/ArmatureFactory.h"
#include "skeleton/SceneArmature.h"

namespace kavrin {

ArmatureLoader& ArmatureLoader::getInstance() {
    return service<ArmatureLoader>();
}

Ref<ArmatureNode> ArmatureLoader::buildAsyncArmatureNode(const std::string& skeletonPath, const std::string& atlasPath,
                                                         const std::string& armatureName, const std::string& dataName) {
    const std::string& name = dataName.empty() ? armatureName : dataName;
    auto node = ArmatureNode::create(nullptr);
    // With both parts loaded, no request is opened and the node is told before it is returned.
    if (const auto& factory = ArmatureFactory::getInstance();
        factory.getTextureAtlas(name) && factory.hasSkeleton(name)) {
        node->loadingDataCallBack(armatureName, true);
        return node;
    }

    // A name that is already being loaded just gains a waiter; its file is not read twice, and the
    // paths of the later call are ignored.
    const auto [request, isNew] = requests.try_emplace(name, AsyncStruct{skeletonPath, atlasPath, {}});
    request->second.waiters.push_back({armatureName, node});
    if (isNew)
        submit({name, files().fullPath(skeletonPath), std::nullopt});
    pollNextFrame();
    return node;
}

void ArmatureLoader::submit(Job job) {
    if (!worker.joinable())
        worker = std::jthread([this](const std::stop_token& stop) { loadData(stop); });
    const std::lock_guard lock(mutex);
    queued.push_back(std::move(job));
    wake.notify_one();
}

void ArmatureLoader::pollNextFrame() {
    // The flag keeps it to one scheduled poll, however many requests arrive in a frame.
    if (!std::exchange(polling, true))
        stage().nextFrame([] { getInstance().loadDataAsyncCallBack(); });
}

void ArmatureLoader::loadDataAsyncCallBack() {
    std::deque<Job> jobs;
    {
        // Only the swap is done under the lock. Finishing a job can call back into submit, which
        // takes the same mutex and would deadlock.
        const std::lock_guard lock(mutex);
        jobs.swap(answered);
    }
    for (Job& job : jobs)
        finish(std::move(job));

    // Cleared only now, so that a request made while jobs finish does not schedule a poll of its
    // own; the check below covers it.
    polling = false;
    if (!requests.empty())
        pollNextFrame();
}

void ArmatureLoader::finish(Job job) {
    // Taken out of the map before the waiters are told, so that one of them may open a new request
    // under the same name. Each job has exactly one open request, without which `mapped` would be
    // undefined.
    const AsyncStruct request = std::move(requests.extract(job.dataName).mapped());
    const bool isLoaded = job.data.has_value();
    if (isLoaded) {
        ArmatureFactory& factory = ArmatureFactory::getInstance();
        factory.addSkeletonData(job.dataName, std::move(*job.data));
        factory.loadTextureAtlas(request.atlasPath, job.dataName);
    } else {
        files().reportMissing(request.skeletonPath);
    }
    for (const AnimationStruct& waiter : request.waiters)
        if (const auto node = waiter.node.lock())
            node->loadingDataCallBack(waiter.armatureName, isLoaded);
}

void ArmatureLoader::loadData(const std::stop_token& stop) {
    while (auto job = awaitJob(stop)) {
        // On failure the data stays empty, but the job is still answered; otherwise its request
        // would stay open and be polled for ever.
        if (const auto text = readFile(job->file))
            job->data = readSkeletonFile(job->file, *text);
        const std::lock_guard lock(mutex);
        answered.push_back(std::move(*job));
    }
}

std::optional<ArmatureLoader::Job> ArmatureLoader::awaitJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    wake.wait(lock, stop, [this] { return !queued.empty(); });
    // A stop wins over jobs that are still queued, and they are dropped unread.
    if (stop.stop_requested())
        return std::nullopt;
    Job job = std::move(queued.front());
    queued.pop_front();
    return job;
}

} // namespace kavrin
