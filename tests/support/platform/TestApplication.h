#pragma once

#include "support/driver/VirtualApplication.h"

#include <gmock/gmock.h>

namespace Qingya::Testing {

// A test's application. An error or exception that is logged and not taken with TakeErrors fails the test.
class TestApplication : public VirtualApplication {
public:
    using VirtualApplication::VirtualApplication;

    ~TestApplication() {
        Quit();
        for (const std::string& error : TakeErrors()) {
            ADD_FAILURE() << "Logged: " << error;
        }
    }
};

} // namespace Qingya::Testing
