#include "framework/core/time_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"

namespace Corvane {
namespace {

constexpr float kLargestScale = std::numeric_limits<float>::max();

}  // namespace

void TimeScaleHandle::Init(float requested) {
  scale = requested;
  isValid = true;
}

void TimeScaleHandle::Reset() {
  scale = 0;
  isValid = false;
}

// 1 unless something asked before the service was created.
void TimeScaleManager::HandleCreated() { GetWorld().GetTime().SetScale(Product()); }

void TimeScaleManager::BeginTimeScale(TimeScaleHandle& handle, float scale) {
  if (!std::isfinite(scale) || scale < 0) throw Error("a time scale of {} is not possible", scale);
  const float product = Product(&handle) * scale;
  if (!std::isfinite(product)) throw Error("the time scales together are too large");

  // Beginning an active request again only changes its factor. Listing it twice would leave an
  // entry behind that holds time at 0 once the request ends.
  const Handle<TimeScaleHandle> request(&handle);
  if (std::find(handles.begin(), handles.end(), request) == handles.end()) {
    handles.push_back(request);
  }
  static_cast<ITimeScaleHandleInternal&>(handle).Init(scale);
  GetWorld().GetTime().SetScale(product);
}

void TimeScaleManager::EndTimeScale(TimeScaleHandle& handle) {
  const auto place = std::find(handles.begin(), handles.end(), Handle<TimeScaleHandle>(&handle));
  if (place != handles.end()) handles.erase(place);
  static_cast<ITimeScaleHandleInternal&>(handle).Reset();
  // Requests that were refused never got in, so only factors that once held together remain.
  const float product = Product();
  GetWorld().GetTime().SetScale(std::isfinite(product) ? product : kLargestScale);
}

float TimeScaleManager::Product(const TimeScaleHandle* without) {
  std::erase_if(handles, [](const Handle<TimeScaleHandle>& handle) { return !handle; });
  float product = 1;
  for (const Handle<TimeScaleHandle>& handle : handles) {
    if (handle.Get() != without) product *= handle->Scale();
  }
  return product;
}

}  // namespace Corvane
