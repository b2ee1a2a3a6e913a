#pragma once

// Whether the address sanitizer is built in. It brings an allocator of its own, which neither takes the C
// library's advice nor calls a replaced operator new.
#if defined(__SANITIZE_ADDRESS__)
#define QINGYA_UNDER_ASAN 1
#elif defined(__has_feature)
#define QINGYA_UNDER_ASAN __has_feature(address_sanitizer)
#else
#define QINGYA_UNDER_ASAN 0
#endif
