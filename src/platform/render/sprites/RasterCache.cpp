#include "platform/render/sprites/RasterCache.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

namespace Platform {
namespace {

/// What a frame may spend on rasterising before it leaves the rest to the workers.
constexpr auto TimePerFrame = std::chrono::milliseconds(3);
/// Bigger pictures go to the workers at once. A plain drawing takes a twentieth of a millisecond for a thousand pixels,
/// while an intricate one, a portrait of sixty kilobytes, takes ten milliseconds at any size.
constexpr float MostPixelsOnFrame = 20'000;
constexpr std::size_t MostBytesOnFrame = 8 << 10;
constexpr std::size_t WorkerCount = 4;
/// A drawing of more pixels is made in bands, one for each worker, so that a background is ready in about a third of
/// the time: a band costs more than its share, since each reads the whole drawing.
constexpr float LeastPixelsInBands = 150'000;
constexpr float ScalesPerDoubling = 4;
/// A raster serves a little below its scale and well above it, so that a picture that pulses is made once.
constexpr float MostEnlargement = 1.06F;
constexpr float MostReduction = 1.7F;
/// Pictures out of sight are made ahead only while the rasters take less than so many times the budget, since those of
/// pictures that are drawn are kept: a long list clipped to a few items could otherwise fill the memory.
constexpr std::size_t MostForeseenBudgets = 2;

float RoundedScale(float scale) {
    return std::exp2(std::ceil(std::log2(scale) * ScalesPerDoubling - 0.1F) / ScalesPerDoubling);
}

/// Named for what the picture is and the size it was made at.
std::string KeptName(const Picture& picture, glm::ivec2 pixels) {
    return fmt::format("{:016x}-{}-{}x{}.pixels", picture.Fingerprint(), picture.FileSize(), pixels.x, pixels.y);
}

/// Of the pixels, so that a kept raster that was overwritten, even with as many bytes, is told from one that was
/// written whole. A word at a time, since a full screen of pixels is eight megabytes.
std::uint64_t ChecksumOf(const Bitmap& bitmap) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(bitmap.Pixels.data());
    const std::size_t size = bitmap.Bytes();
    constexpr std::uint64_t Prime = 0x100000001b3;
    std::uint64_t checksum = 0xcbf29ce484222325 ^ size;
    std::size_t offset = 0;
    for (; offset + sizeof(std::uint64_t) <= size; offset += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + offset, sizeof word);
        checksum = (checksum ^ word) * Prime;
        checksum ^= checksum >> 29;
    }
    for (; offset < size; ++offset) {
        checksum = (checksum ^ bytes[offset]) * Prime;
    }
    return checksum;
}

/// Nothing when the file is missing, of another size, or not what was written.
std::optional<Bitmap> ReadKept(const std::filesystem::path& file, glm::ivec2 pixels) {
    std::ifstream in(file, std::ios::binary);
    Bitmap bitmap(pixels.x, pixels.y);
    std::uint64_t checksum = 0;
    in.read(reinterpret_cast<char*>(bitmap.Pixels.data()), static_cast<std::streamsize>(bitmap.Bytes()));
    in.read(reinterpret_cast<char*>(&checksum), sizeof checksum);
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        return std::nullopt;
    }
    if (checksum != ChecksumOf(bitmap)) {
        Log::Warning(
            fmt::format("The kept raster {} does not hold what was written, so it is made again", file.string()));
        return std::nullopt;
    }
    // Used now, so kept the longest.
    std::error_code ignored;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
    return bitmap;
}

/// Written whole under another name first, so that a launch cut short leaves no file that seems complete.
void WriteKept(const std::filesystem::path& file, const Bitmap& bitmap) {
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const std::uint64_t checksum = ChecksumOf(bitmap);
        out.write(reinterpret_cast<const char*>(bitmap.Pixels.data()), static_cast<std::streamsize>(bitmap.Bytes()));
        out.write(reinterpret_cast<const char*>(&checksum), sizeof checksum);
        if (!out) {
            return;
        }
    }
    std::error_code ignored;
    std::filesystem::rename(partial, file, ignored);
}

/// Leaves the files used most recently, as many as fit the budget.
void TrimFolder(const std::filesystem::path& folder, std::size_t budget) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<std::filesystem::directory_entry> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files.push_back(entry);
    }
    std::ranges::sort(files, std::greater(), [&](const auto& file) { return file.last_write_time(error); });
    std::size_t kept = 0;
    for (const auto& file : files) {
        kept += file.is_regular_file(error) ? file.file_size(error) : 0;
        if (kept > budget || file.path().extension() != ".pixels") {
            std::filesystem::remove(file.path(), error);
        }
    }
}

/// A raster that workers make in bands; the last of them to finish hands over the whole. Its pixels are taken when the
/// first band starts, so that one waiting in the queue takes no memory.
struct Banded {
    Banded(std::shared_ptr<const Picture> picture, float scale, int bands)
        : Source(std::move(picture)), Scale(scale), Pixels(Source->PixelsAt(scale)), Left(bands) {}

    int FirstRowOf(int band, int bands) const { return Pixels.y * band / bands; }

    void Make(int band, int bands) {
        try {
            std::call_once(_allocated, [this] { Whole = Bitmap(Pixels.x, Pixels.y); });
            const int first = FirstRowOf(band, bands);
            const Bitmap rows = Source->RasterizeRows(Scale, first, FirstRowOf(band + 1, bands) - first);
            const int width = std::min(rows.Width, Whole.Width);
            for (int row = 0; row < rows.Height && first + row < Whole.Height; ++row) {
                std::copy_n(&rows.At(0, row), width, &Whole.At(0, first + row));
            }
        } catch (...) {
            if (!HasFailed.exchange(true)) {
                Done.set_exception(std::current_exception());
            }
        }
        if (--Left == 0 && !HasFailed) {
            if (KeepIn.empty()) {
                Done.set_value(std::move(Whole));
                return;
            }
            // The screen waits for the raster, not for the disk.
            Done.set_value(Whole);
            WriteKept(KeepIn, Whole);
        }
    }

    std::shared_ptr<const Picture> Source;
    std::filesystem::path KeepIn;
    float Scale;
    glm::ivec2 Pixels;
    Bitmap Whole;
    std::atomic<int> Left;
    std::atomic<bool> HasFailed = false;
    std::promise<Bitmap> Done;

private:
    std::once_flag _allocated;
};

int BandsFor(const Picture& picture, float scale) {
    const glm::ivec2 pixels = picture.PixelsAt(scale);
    const bool isBig = static_cast<float>(pixels.x) * static_cast<float>(pixels.y) >= LeastPixelsInBands;
    return picture.IsDrawing() && isBig ? std::min(static_cast<int>(WorkerCount), pixels.y) : 1;
}

} // namespace

RasterCache::RasterCache(std::size_t budget) : _budget(budget) {}

RasterCache::~RasterCache() {
    const std::scoped_lock lock(_mutex);
    _jobs.clear();
    _foreseenJobs.clear();
}

void RasterCache::BeginFrame(bool patient) {
    Trim();
    ++_frame;
    _patient = patient;
    _rasterisedInFrame = {};
}

std::shared_ptr<const Bitmap> RasterCache::Find(const std::shared_ptr<const Picture>& picture, float scale) {
    Rasters& rasters = RastersOf(picture);
    Raster& wanted = Suitable(rasters, *picture, scale);
    if (wanted.Pixels) {
        return wanted.Pixels;
    }
    if (!wanted.Pending.valid()) {
        if (_patient || IsQuickEnough(*picture, wanted.Scale)) {
            wanted.Pending = std::async(std::launch::deferred, &Picture::Rasterize, picture, wanted.Scale);
        } else if (!IsAnyPending(rasters)) {
            Enqueue(wanted, picture, false);
        }
    }
    // Another size that was foreseen may be what keeps this one from being made.
    std::ranges::for_each(rasters, [this](Raster& raster) { Hurry(raster); });
    Collect(wanted, _patient);
    if (wanted.Pixels) {
        return wanted.Pixels;
    }
    Raster* sharpest = &wanted;
    for (Raster& other : rasters) {
        Collect(other, false);
        if (other.Pixels && (!sharpest->Pixels || other.Scale > sharpest->Scale)) {
            sharpest = &other;
        }
    }
    sharpest->LastUsed = _frame;
    return sharpest->Pixels;
}

void RasterCache::Prefetch(const std::shared_ptr<const Picture>& picture, float scale) {
    Raster& raster = Suitable(RastersOf(picture), *picture, scale);
    if (!raster.Pixels && !raster.Pending.valid()) {
        Enqueue(raster, picture, true);
    }
}

void RasterCache::Foresee(const std::shared_ptr<const Picture>& picture, float scale) {
    if (_patient) {
        return;
    }
    Rasters& rasters = RastersOf(picture);
    if (IsAnyPending(rasters)) {
        return;
    }
    // Kept while it is drawn, so that it is not made again every frame.
    Raster& raster = Suitable(rasters, *picture, scale);
    if (!raster.Pixels && _bytes <= MostForeseenBudgets * _budget) {
        Enqueue(raster, picture, true);
    }
}

RasterCache::Rasters& RasterCache::RastersOf(const std::shared_ptr<const Picture>& picture) {
    Entry& entry = _pictures[picture->Fingerprint()];
    if (entry.Source != picture) {
        if (entry.Source && !entry.Source->IsSameAs(*picture)) {
            // Another drawing whose fingerprint happens to be the same: this one takes the place.
            std::ranges::for_each(entry.Sizes, [this](Raster& raster) { Drop(raster); });
            entry.Sizes.clear();
        }
        // Of two objects for the same file, the cache holds the one that is still used elsewhere.
        if (!entry.Source || entry.Source.use_count() == 1 || entry.Sizes.empty()) {
            entry.Source = picture;
        }
    }
    return entry.Sizes;
}

RasterCache::Raster& RasterCache::Suitable(Rasters& rasters, const Picture& picture, float scale) {
    const float smallest = 4 / std::max(picture.Size().x, picture.Size().y);
    scale = std::min(std::max(scale, smallest), picture.LargestScale());
    auto found = std::ranges::find_if(rasters, [&](const Raster& raster) {
        return scale <= raster.Scale * MostEnlargement && raster.Scale <= scale * MostReduction;
    });
    if (found == rasters.end()) {
        found = rasters.insert(found, {.Scale = std::min(RoundedScale(scale), picture.LargestScale())});
    }
    found->LastUsed = _frame;
    return *found;
}

void RasterCache::Enqueue(Raster& raster, const std::shared_ptr<const Picture>& picture, bool isForeseen) {
    while (_workers.size() < WorkerCount) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    const int bands = BandsFor(*picture, raster.Scale);
    // A photograph decodes about as fast as it reads.
    const std::filesystem::path kept = picture->IsDrawing() && !_diskFolder.empty()
                                           ? _diskFolder / KeptName(*picture, picture->PixelsAt(raster.Scale))
                                           : "";
    std::error_code error;
    const bool isKept = !kept.empty() && std::filesystem::exists(kept, error);
    raster.Ticket = isForeseen ? ++_lastTicket : 0;
    const std::scoped_lock lock(_mutex);
    std::deque<Job>& jobs = raster.Ticket ? _foreseenJobs : _jobs;
    if (isKept) {
        auto job = std::make_shared<std::packaged_task<Bitmap()>>([picture, scale = raster.Scale, kept] {
            if (std::optional<Bitmap> read = ReadKept(kept, picture->PixelsAt(scale))) {
                return std::move(*read);
            }
            // Cut short or written by another version: made again, and the next launch makes it in bands again.
            std::error_code ignored;
            std::filesystem::remove(kept, ignored);
            return picture->Rasterize(scale);
        });
        raster.Pending = job->get_future();
        // Reading a kept raster takes a fraction of a millisecond, so it goes before the rest of its queue.
        jobs.push_front({[job] { (*job)(); }, raster.Ticket});
    } else if (bands == 1) {
        auto job = std::make_shared<std::packaged_task<Bitmap()>>([picture, scale = raster.Scale, kept] {
            Bitmap made = picture->Rasterize(scale);
            if (!kept.empty()) {
                WriteKept(kept, made);
            }
            return made;
        });
        raster.Pending = job->get_future();
        jobs.push_back({[job] { (*job)(); }, raster.Ticket});
    } else {
        const auto banded = std::make_shared<Banded>(picture, raster.Scale, bands);
        banded->KeepIn = kept;
        raster.Pending = banded->Done.get_future();
        for (int band = 0; band < bands; ++band) {
            jobs.push_back({[banded, band, bands] { banded->Make(band, bands); }, raster.Ticket});
        }
    }
    _jobAdded.notify_all();
}

void RasterCache::Hurry(Raster& raster) {
    if (!raster.Ticket) {
        return;
    }
    const std::scoped_lock lock(_mutex);
    std::deque<Job> later;
    for (Job& job : _foreseenJobs) {
        (job.Ticket == raster.Ticket ? _jobs : later).push_back(std::move(job));
    }
    _foreseenJobs = std::move(later);
    raster.Ticket = 0;
}

bool RasterCache::IsAnyPending(const Rasters& rasters) {
    return std::ranges::any_of(rasters, [](const Raster& raster) { return raster.Pending.valid(); });
}

void RasterCache::Collect(Raster& raster, bool wait) {
    if (!raster.Pending.valid() ||
        (!wait && raster.Pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)) {
        return;
    }
    // A picture that fails stays blank, so that it is reported once and not on every frame.
    Keep(raster, Bitmap(1, 1));
    const auto began = Clock::now();
    Keep(raster, raster.Pending.get());
    // A worker's raster is ready at once; one made on the frame is made here.
    _rasterisedInFrame += Clock::now() - began;
}

void RasterCache::Keep(Raster& raster, Bitmap pixels) {
    _bytes -= raster.Bytes;
    raster.Bytes = pixels.Bytes();
    _bytes += raster.Bytes;
    raster.Pixels = std::make_shared<Bitmap>(std::move(pixels));
}

void RasterCache::KeepOnDisk(std::filesystem::path folder, std::size_t budget) {
    TrimFolder(folder, budget);
    _diskFolder = std::move(folder);
}

void RasterCache::DropPixelsHeldElsewhere(const std::function<bool(const std::shared_ptr<const Bitmap>&)>& holdsCopy) {
    for (auto& [fingerprint, entry] : _pictures) {
        for (Raster& raster : entry.Sizes) {
            if (raster.Pixels && !raster.Pixels->Pixels.empty() && holdsCopy(raster.Pixels)) {
                std::vector<Pixel>().swap(raster.Pixels->Pixels);
            }
        }
    }
}

bool RasterCache::IsQuickEnough(const Picture& picture, float scale) const {
    return IsSmall(picture, scale) && _rasterisedInFrame < TimePerFrame;
}

bool RasterCache::IsSmall(const Picture& picture, float scale) {
    const float pixels = picture.Size().x * picture.Size().y * scale * scale;
    return pixels <= MostPixelsOnFrame && picture.FileSize() <= MostBytesOnFrame;
}

void RasterCache::Trim() {
    struct Unused {
        bool IsHeldElsewhere;
        std::uint64_t LastUsed;
        Raster* Dropped;
    };
    std::vector<Unused> unused;
    for (auto& [fingerprint, entry] : _pictures) {
        const bool isHeldElsewhere = entry.Source.use_count() > 1;
        for (Raster& raster : entry.Sizes) {
            Collect(raster, false);
            if (_bytes > _budget && raster.Pixels && raster.LastUsed < _frame) {
                unused.push_back({isHeldElsewhere, raster.LastUsed, &raster});
            }
        }
    }
    std::ranges::sort(unused, {},
                      [](const Unused& raster) { return std::pair(raster.IsHeldElsewhere, raster.LastUsed); });
    for (const Unused& raster : unused) {
        if (_bytes > _budget) {
            Drop(*raster.Dropped);
        }
    }
    for (auto& [fingerprint, entry] : _pictures) {
        std::erase_if(entry.Sizes, [](const Raster& raster) { return !raster.Pixels && !raster.Pending.valid(); });
    }
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.Sizes.empty(); });
}

void RasterCache::Drop(Raster& raster) {
    raster.Pixels = nullptr;
    _bytes -= std::exchange(raster.Bytes, 0);
}

void RasterCache::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty() || !_foreseenJobs.empty(); })) {
        std::deque<Job>& jobs = _jobs.empty() ? _foreseenJobs : _jobs;
        const std::function<void()> job = std::move(jobs.front().Run);
        jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Platform
