#include "platform/render/sprites/RasterCache.h"

#include <algorithm>

namespace Platform {
namespace {

/// What a frame may spend on rasterising before it leaves the rest to the workers.
constexpr auto TimePerFrame = std::chrono::milliseconds(3);
/// Bigger pictures go to the workers at once. A plain drawing takes a twentieth of a millisecond for a thousand pixels,
/// while an intricate one, a portrait of sixty kilobytes, takes ten milliseconds at any size.
constexpr float MostPixelsOnFrame = 20'000;
constexpr std::size_t MostBytesOnFrame = 8 << 10;
constexpr std::size_t WorkerCount = 2;
constexpr float ScalesPerDoubling = 4;
/// A raster serves a little below its scale and well above it, so that a picture that pulses is made once.
constexpr float MostEnlargement = 1.06F;
constexpr float MostReduction = 1.7F;

float RoundedScale(float scale) {
    return std::exp2(std::ceil(std::log2(scale) * ScalesPerDoubling - 0.1F) / ScalesPerDoubling);
}

} // namespace

RasterCache::RasterCache(std::size_t budget) : _budget(budget) {}

RasterCache::~RasterCache() {
    const std::scoped_lock lock(_mutex);
    _jobs.clear();
}

void RasterCache::BeginFrame(bool patient) {
    Trim();
    ++_frame;
    _patient = patient;
    _rasterisedInFrame = {};
}

std::shared_ptr<const Bitmap> RasterCache::Find(const std::shared_ptr<const Picture>& picture, float scale) {
    Rasters& rasters = _pictures[picture];
    Raster& wanted = Suitable(rasters, *picture, scale);
    if (wanted.Pixels) {
        return wanted.Pixels;
    }
    if (!wanted.Pending.valid()) {
        if (_patient || IsQuickEnough(*picture, wanted.Scale)) {
            wanted.Pending = std::async(std::launch::deferred, &Picture::Rasterize, picture, wanted.Scale);
        } else if (std::ranges::none_of(rasters, [](const Raster& other) { return other.Pending.valid(); })) {
            // One at a time, or a zoom would keep the workers busy with every size that it passed.
            Enqueue(wanted, picture);
        }
    }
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
    Raster& raster = Suitable(_pictures[picture], *picture, scale);
    if (!raster.Pixels && !raster.Pending.valid()) {
        Enqueue(raster, picture);
    }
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

void RasterCache::Enqueue(Raster& raster, const std::shared_ptr<const Picture>& picture) {
    while (_workers.size() < WorkerCount) {
        _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    const std::scoped_lock lock(_mutex);
    raster.Pending =
        _jobs.emplace_back([picture, scale = raster.Scale] { return picture->Rasterize(scale); }).get_future();
    _jobAdded.notify_one();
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

void RasterCache::DropPixelsHeldElsewhere(const std::function<bool(const std::shared_ptr<const Bitmap>&)>& holdsCopy) {
    for (auto& [picture, rasters] : _pictures) {
        for (Raster& raster : rasters) {
            if (raster.Pixels && !raster.Pixels->Pixels.empty() && holdsCopy(raster.Pixels)) {
                std::vector<Pixel>().swap(raster.Pixels->Pixels);
            }
        }
    }
}

bool RasterCache::IsQuickEnough(const Picture& picture, float scale) const {
    const float pixels = picture.Size().x * picture.Size().y * scale * scale;
    return pixels <= MostPixelsOnFrame && picture.FileSize() <= MostBytesOnFrame && _rasterisedInFrame < TimePerFrame;
}

void RasterCache::Trim() {
    ForgetReleasedPictures();
    std::vector<Raster*> unused;
    for (auto& [picture, rasters] : _pictures) {
        for (Raster& raster : rasters) {
            Collect(raster, false);
            if (_bytes > _budget && raster.Pixels && raster.LastUsed < _frame) {
                unused.push_back(&raster);
            }
        }
    }
    if (unused.empty()) {
        return;
    }
    std::ranges::sort(unused, {}, &Raster::LastUsed);
    for (Raster* raster : unused) {
        if (_bytes > _budget) {
            raster->Pixels = nullptr;
            _bytes -= std::exchange(raster->Bytes, 0);
        }
    }
    for (auto& [picture, rasters] : _pictures) {
        std::erase_if(rasters, [](const Raster& raster) { return !raster.Pixels && !raster.Pending.valid(); });
    }
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.empty(); });
}

/// A picture that only the cache holds belongs to a sprite that its assets have let go. If it is loaded again it is a
/// new picture, so its rasters would never be asked for again.
void RasterCache::ForgetReleasedPictures() {
    std::erase_if(_pictures, [this](const auto& entry) {
        if (entry.first.use_count() > 1) {
            return false;
        }
        for (const Raster& raster : entry.second) {
            _bytes -= raster.Pixels ? raster.Bytes : 0;
        }
        return true;
    });
}

void RasterCache::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); })) {
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace Platform
