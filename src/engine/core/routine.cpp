/*
 * Recycles coroutine frames through free lists by size, and passes a handle's questions on to the
 * scheduler by id.
 */
#include "engine/core/routine.h"

#include <array>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/scheduler.h"

namespace ember {
namespace {

constexpr size_t kSizeStep = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kLargestPooled = 0;  // Reuse would hide a stale frame from the sanitizer.
#else
constexpr size_t kLargestPooled = 2048;
#endif

struct FreeFrame {
  FreeFrame* next;
};

std::array<FreeFrame*, kLargestPooled / kSizeStep + 1> freeFrames{};

// Rounds up: 100 bytes fall in class 2, whose blocks hold 128, so any frame of a class fits any
// block in its list.
size_t SizeClass(size_t size) { return (size + kSizeStep - 1) / kSizeStep; }

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  FreeFrame*& head = freeFrames[SizeClass(size)];
  if (head == nullptr) return ::operator new(SizeClass(size) * kSizeStep);
  return std::exchange(head, head->next);
}

void Routine::promise_type::operator delete(void* memory, size_t size) {
  if (size > kLargestPooled) return ::operator delete(memory);
  FreeFrame*& head = freeFrames[SizeClass(size)];
  // The link is written into the freed block itself, so the lists need no memory of their own.
  head = new (memory) FreeFrame{head};
}

bool RoutineHandle::Running() const { return Engine::Get().Service<Scheduler>().Running(id_); }

void RoutineHandle::Stop() { Engine::Get().Service<Scheduler>().Stop(id_); }

}  // namespace ember
