/*
 * Routes access to the current reporter through InstalledService, with LocalCrashReporter as the
 * default, and reduces a caught exception to the kind and message that the virtual RecordException
 * takes.
 */
#include "engine/services/CrashReporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/services/InstalledService.h"
#include "engine/services/LocalCrashReporter.h"

namespace engine {

CrashReporter& CrashReporter::Current() {
    return InstalledService<CrashReporter, LocalCrashReporter>::Current();
}

void CrashReporter::Use(std::shared_ptr<CrashReporter> reporter) {
    InstalledService<CrashReporter, LocalCrashReporter>::Use(std::move(reporter));
}

void CrashReporter::RecordException(const std::exception& error, bool fatal) {
    // typeid sees the thrown class behind the base reference; its raw name, such as
    // "St13runtime_error", is demangled to "std::runtime_error".
    const char* mangled = typeid(error).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string kind = (status == 0 && demangled != nullptr) ? demangled : mangled;
    // The demangled buffer comes from malloc; kind already holds a copy.
    std::free(demangled);
    RecordException(kind, error.what(), fatal);
}

}  // namespace engine
