// A guest's command queue: a ring over storage it keeps, so that commands flowing through
// it (walk steps appended at the tail, the head popped as each ends) allocate nothing once
// the longest queue the guest has held fits. Growing moves the commands: a reference to one
// does not outlive the next append.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/npc_command.h"

class CNPCCommandQueue {
public:
    CNPCCommandQueue() = default;
    // The room of a queue that goes is kept for the next guest's, so that guests coming and
    // going allocate nothing for their queues either.
    ~CNPCCommandQueue();
    CNPCCommandQueue(const CNPCCommandQueue&) = default;
    CNPCCommandQueue(CNPCCommandQueue&&) noexcept = default;
    CNPCCommandQueue& operator=(const CNPCCommandQueue&) = default;
    CNPCCommandQueue& operator=(CNPCCommandQueue&&) noexcept = default;

    template <typename Queue, typename Value>
    class TIterator {
    public:
        TIterator(Queue* queue, size_t index) : mQueue(queue), mIndex(index) {}
        Value& operator*() const { return (*mQueue)[mIndex]; }
        Value* operator->() const { return &(*mQueue)[mIndex]; }
        TIterator& operator++() {
            ++mIndex;
            return *this;
        }
        bool operator==(const TIterator& other) const { return mIndex == other.mIndex; }
        bool operator!=(const TIterator& other) const { return mIndex != other.mIndex; }

    private:
        Queue* mQueue;
        size_t mIndex;
    };
    using iterator = TIterator<CNPCCommandQueue, SNPCCommand>;
    using const_iterator = TIterator<const CNPCCommandQueue, const SNPCCommand>;

    size_t size() const { return mCount; }
    bool empty() const { return mCount == 0; }
    SNPCCommand& operator[](size_t i) { return mSlots[Slot(i)]; }
    const SNPCCommand& operator[](size_t i) const { return mSlots[Slot(i)]; }
    SNPCCommand& front() { return (*this)[0]; }
    const SNPCCommand& front() const { return (*this)[0]; }
    SNPCCommand& back() { return (*this)[mCount - 1]; }
    const SNPCCommand& back() const { return (*this)[mCount - 1]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, mCount}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, mCount}; }

    void push_back(const SNPCCommand& c) {
        if (mCount == mSlots.size()) Grow();
        mSlots[Slot(mCount)] = c;
        ++mCount;
    }
    void pop_front() {
        if (mCount == 0) return;
        mHead = Slot(1);
        --mCount;
    }
    // Puts the command at the given place, the ones from there on moving one back.
    void insert(size_t index, const SNPCCommand& c) {
        if (index > mCount) index = mCount;
        push_back(c);
        for (size_t i = mCount - 1; i > index; --i) (*this)[i] = (*this)[i - 1];
        (*this)[index] = c;
    }
    void clear() {
        mHead = 0;
        mCount = 0;
    }
    // Calls visit(commands, n) for the commands front first, as at most two runs of the
    // ring's storage.
    template <typename F>
    void ForEachRun(F&& visit) const {
        const size_t untilWrap = mSlots.size() - mHead;
        const size_t first = mCount < untilWrap ? mCount : untilWrap;
        if (first > 0) visit(mSlots.data() + mHead, first);
        if (mCount > first) visit(mSlots.data(), mCount - first);
    }
    // Keeps the first n commands.
    void truncate(size_t n) {
        if (n < mCount) mCount = n;
    }

private:
    size_t Slot(size_t i) const { return (mHead + i) & (mSlots.size() - 1); }
    // To the next power of two, so that a slot is a mask away.
    void Grow();

    std::vector<SNPCCommand> mSlots;
    size_t mHead = 0;
    size_t mCount = 0;
};
