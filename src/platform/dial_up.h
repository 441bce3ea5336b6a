#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvel {

// The entries of the phonebook, or why there are none to show.
struct PhonebookListing {
    std::vector<std::string> entries;  // in the platform's order
    std::string problem;               // empty when the phonebook could be read
};

// One state change of a connection being brought up, as the platform reports it (on Linux
// NetworkManager's active-connection state and its reason).
struct DialProgress {
    unsigned state = 0;
    unsigned reason = 0;
};

// The user's dial-up and other on-demand connections. Every call returns at once; answers come
// later on the calling (user-interface) thread.
class DialUp {
public:
    using ListingReady = std::function<void(const PhonebookListing& listing)>;
    using ProgressSink = std::function<void(const DialProgress& progress)>;

    virtual ~DialUp() = default;

    // Reads the entries; `ready` gets them, possibly before this returns.
    virtual void ReadPhonebookEntries(ListingReady ready) = 0;

    // Opens the platform's own editor for a new entry; `ended` is called once it closes, so the
    // caller can read the entries again. False when there is no editor to open (and `ended` is
    // never called).
    virtual bool CreatePhonebookEntry(std::function<void()> ended) = 0;

    // Starts connecting `entry` with these credentials and returns at once. The credentials serve
    // this one connection and are kept nowhere. Each state change goes to `progress`; failures
    // are not reported to the caller.
    virtual void DialConnection(const std::string& entry, const std::string& userName,
                                const std::string& password, ProgressSink progress = {}) = 0;
};

}  // namespace quorvel
