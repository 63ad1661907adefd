#pragma once

#include "platform/render/sprites/Picture.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Platform {

/// Keeps pictures rasterised at the sizes they are shown at. Big ones are made on worker threads, in bands. A picture
/// is known by its file, not by the object that holds it, so that one whose assets a scene change let go of is found at
/// once when the next scene loads it again. When the cache outgrows its budget it drops the rasters unused in the
/// frame: first those of pictures that nobody else holds, then the others, those unused for longest first. The workers
/// make what a frame is waiting for before what is only foreseen.
class RasterCache {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t DefaultBudget = std::size_t{16} << 20;

    explicit RasterCache(std::size_t budget = DefaultBudget);
    ~RasterCache();

    /// Starts a frame. A `patient` one waits for every picture; any other spends only a little time on them.
    void BeginFrame(bool patient);
    /// The picture at that scale; while that is being made, at another scale, or nothing.
    std::shared_ptr<const Bitmap> Find(const std::shared_ptr<const Picture>& picture, float scale);
    /// Has a worker make what `Find` will be asked for, once nothing that is on show waits for one.
    void Prefetch(const std::shared_ptr<const Picture>& picture, float scale);

    /// For a picture that a hurried frame draws out of sight: has a worker make it ahead, and keeps it while it is
    /// drawn. Small ones too, since a frame that brings many of them into view could make only a few. Nothing is made
    /// for a patient frame, which waits for what it shows, while another size of it is being made, or while the
    /// rasters take twice the budget.
    void Foresee(const std::shared_ptr<const Picture>& picture, float scale);

    /// Keeps the rasters that workers make of drawings in `folder` as well, within `budget` bytes, so that the next
    /// launch reads them rather than rasterising them again. Those used longest ago go first.
    void KeepOnDisk(std::filesystem::path folder, std::size_t budget);

    /// Lets go of the pixels of every raster that `holdsCopy` says is kept elsewhere, as a graphics card keeps what
    /// it was given. The raster stays, with its size, as the key to that copy.
    void DropPixelsHeldElsewhere(const std::function<bool(const std::shared_ptr<const Bitmap>&)>& holdsCopy);

    /// What the rasters take, wherever their pixels are kept.
    std::size_t Bytes() const { return _bytes; }

private:
    struct Raster {
        float Scale = 0;
        std::shared_ptr<Bitmap> Pixels;
        /// Kept when the pixels have gone to where they are shown.
        std::size_t Bytes = 0;
        std::future<Bitmap> Pending;
        std::uint64_t LastUsed = 0;
        /// While it is only foreseen, the ticket of its jobs in the queue behind those of pictures on show; 0 once a
        /// frame asks for it.
        std::uint64_t Ticket = 0;
    };
    struct Job {
        std::function<void()> Run;
        std::uint64_t Ticket = 0;
    };
    using Rasters = std::vector<Raster>;
    struct Entry {
        /// The latest object to ask for the picture; nobody else holds a picture that its assets let go of.
        std::shared_ptr<const Picture> Source;
        Rasters Sizes;
    };

    Rasters& RastersOf(const std::shared_ptr<const Picture>& picture);
    Raster& Suitable(Rasters& rasters, const Picture& picture, float scale);
    void Enqueue(Raster& raster, const std::shared_ptr<const Picture>& picture, bool isForeseen);
    void Hurry(Raster& raster);
    /// One size of a picture is made at a time, or a zoom would keep the workers busy with every size that it passed.
    static bool IsAnyPending(const Rasters& rasters);
    void Collect(Raster& raster, bool wait);
    void Keep(Raster& raster, Bitmap pixels);
    /// Small enough, and plain enough, to be made on the frame that shows it.
    static bool IsSmall(const Picture& picture, float scale);
    bool IsQuickEnough(const Picture& picture, float scale) const;
    void Trim();
    void Drop(Raster& raster);
    void Work(const std::stop_token& stop);

    std::size_t _budget;
    std::filesystem::path _diskFolder;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 0;
    std::uint64_t _lastTicket = 0;
    bool _patient = true;
    Clock::duration _rasterisedInFrame{};
    /// By `Picture::Fingerprint`.
    std::unordered_map<std::size_t, Entry> _pictures;

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<Job> _jobs;
    std::deque<Job> _foreseenJobs;
    std::vector<std::jthread> _workers;
};

} // namespace Platform
