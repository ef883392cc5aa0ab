#include "core/arithmetic.h"

#include <dlfcn.h>
#include <muParserDLL.h>

#include <memory>

namespace qv {

namespace {

// The library's C interface: its functions are only named here, never
// linked, and are looked up once in the opened library.
struct MuParserLibrary {
    decltype(&mupCreate) create = nullptr;
    decltype(&mupRelease) release = nullptr;
    decltype(&mupDefineConst) defineConst = nullptr;
    decltype(&mupDefineVar) defineVar = nullptr;
    decltype(&mupSetExpr) setExpr = nullptr;
    decltype(&mupEvalMulti) evalMulti = nullptr;
    decltype(&mupError) error = nullptr;
};

template <class F>
bool lookUp(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

const MuParserLibrary* library() {
    static const std::optional<MuParserLibrary> opened = []() -> std::optional<MuParserLibrary> {
        // The file name the build linked against, found as the system finds
        // a linked library; the handle stays open for the rest of the run.
        void* handle = dlopen(QV_MUPARSER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return std::nullopt;
        MuParserLibrary f;
        if (!lookUp(handle, "mupCreate", f.create) || !lookUp(handle, "mupRelease", f.release) ||
            !lookUp(handle, "mupDefineConst", f.defineConst) || !lookUp(handle, "mupDefineVar", f.defineVar) ||
            !lookUp(handle, "mupSetExpr", f.setExpr) || !lookUp(handle, "mupEvalMulti", f.evalMulti) ||
            !lookUp(handle, "mupError", f.error)) {
            dlclose(handle);
            return std::nullopt;
        }
        return f;
    }();
    return opened ? &*opened : nullptr;
}

}  // namespace

std::optional<double> evaluateArithmetic(const std::string& expression, const std::vector<double>& values, double pi) {
    const MuParserLibrary* mu = library();
    if (!mu) return std::nullopt;
    // The library keeps an error flag per parser instead of throwing; each
    // step is checked before the next.
    const auto release = [mu](muParserHandle_t p) { mu->release(p); };
    std::unique_ptr<void, decltype(release)> parser(mu->create(muBASETYPE_FLOAT), release);
    if (!parser || mu->error(parser.get())) return std::nullopt;
    std::vector<double> variables = values;
    mu->defineConst(parser.get(), "pi", pi);
    for (size_t k = 0; k < variables.size() && !mu->error(parser.get()); ++k)
        mu->defineVar(parser.get(), ("v" + std::to_string(k)).c_str(), &variables[k]);
    mu->setExpr(parser.get(), expression.c_str());
    if (mu->error(parser.get())) return std::nullopt;
    int results = 0;
    const double* result = mu->evalMulti(parser.get(), &results);
    if (mu->error(parser.get()) || !result || results != 1) return std::nullopt;
    return *result;
}

}  // namespace qv
