#include "desktop/FrameAnswerWaits.h"

#include <algorithm>

namespace {

constexpr int kAnswersNeeded = 2;

} // namespace

void FrameAnswerWaits::begin(Window window, QDeadlineTimer deadline)
{
    if (Wait *wait = find(window)) {
        ++wait->begun;
        wait->deadline = std::max(wait->deadline, deadline);
        return;
    }
    waits_.push_back({window, deadline});
}

void FrameAnswerWaits::end(Window window)
{
    Wait *wait = find(window);
    if (wait != nullptr && --wait->begun == 0)
        std::erase_if(waits_, [window](const Wait &w) { return w.window == window; });
}

bool FrameAnswerWaits::done(Window window) const
{
    const Wait *wait = find(window);
    return wait == nullptr || finished(*wait);
}

std::vector<FrameAnswerWaits::Window> FrameAnswerWaits::takeRequests()
{
    std::vector<Window> requests;
    for (Wait &wait : waits_) {
        if (wait.requested || finished(wait))
            continue;
        wait.requested = true;
        requests.push_back(wait.window);
    }
    return requests;
}

void FrameAnswerWaits::updateDelivered(Window window)
{
    if (Wait *wait = find(window)) {
        wait->requested = false;
        ++wait->answersInARow;
    }
}

void FrameAnswerWaits::painted(Window window)
{
    if (Wait *wait = find(window))
        wait->answersInARow = 0;
}

void FrameAnswerWaits::gone(Window window)
{
    if (Wait *wait = find(window))
        wait->gone = true;
}

FrameAnswerWaits::Wait *FrameAnswerWaits::find(Window window)
{
    auto wait = std::find_if(
        waits_.begin(), waits_.end(), [window](const Wait &w) { return w.window == window; });
    return wait != waits_.end() ? &*wait : nullptr;
}

const FrameAnswerWaits::Wait *FrameAnswerWaits::find(Window window) const
{
    return const_cast<FrameAnswerWaits *>(this)->find(window);
}

bool FrameAnswerWaits::finished(const Wait &wait)
{
    return wait.gone || wait.answersInARow >= kAnswersNeeded || wait.deadline.hasExpired();
}
