// Random (version 4, RFC 4122 variant) UUIDs for new item, folder and device ids.
//
// Thread-safety: any thread; the randomness comes from libsodium's randombytes_buf
// (the operating system's source; no user-space generator, no seed).
#pragma once

#include <string>

namespace tarnwell {

// A new UUID as 36 characters of lower-case text, e.g.
// "3f2b8c1e-9d4a-4f6b-a0c2-7e5d1b9a8c34": version nibble 4, variant bits 10.
[[nodiscard]] std::string new_uuid_v4();

}  // namespace tarnwell
