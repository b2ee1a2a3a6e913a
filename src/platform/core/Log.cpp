/*
 * Prints a line to standard error first, if wanted, and then hands it to the application; both
 * Exception overloads end in Write.
 */
#include "platform/core/Log.h"

#include "platform/core/Application.h"

#include <cstdio>

namespace Qingya::Log {

std::string_view LevelName(LogLevel level) {
    // Indexed by the value of LogLevel, so both must keep the same order.
    constexpr std::string_view Names[] = {"info", "warning", "error", "exception"};
    return Names[static_cast<int>(level)];
}

void Write(LogLevel level, std::string_view message) {
    const Application* application = Application::Current();
    // Without an application there are no settings to ask, so the line is printed.
    if (!application || application->Settings().LogToStandardError) {
        std::fputs(fmt::format("[{}] {}\n", LevelName(level), message).c_str(), stderr);
    }
    if (application) {
        application->OnLog(level, message);
    }
}

void Exception(const std::exception& failure) {
    Write(LogLevel::Exception, failure.what());
}

void Exception(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the stored exception, so the pointer must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogLevel::Exception, "Unknown failure.");
    }
}

} // namespace Qingya::Log
