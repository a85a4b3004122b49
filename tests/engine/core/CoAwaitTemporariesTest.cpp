// g++ 12 destroys a closure or brace-initialised temporary that stands
// directly inside a co_await expression twice, freeing what it captured while
// the routine still uses it. This suite reads the sources and names every
// such co_await, so the trap is caught before it corrupts memory. Name the
// awaitable first instead: `engine::WaitUntil ready([weak] { ... }); co_await ready;`.
// Lambdas that capture only `this` or references are trivially destroyed and safe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
        }
        if (i < text.size()) out += text[i];
    }
    return out;
}

// The statement that starts at `from`, up to its ';' outside any brackets.
std::string StatementAt(const std::string& text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        if (depth < 0 || (depth == 0 && c == ';')) return text.substr(from, i - from);
    }
    return text.substr(from);
}

bool SafeCapture(std::string item) {
    item.erase(0, item.find_first_not_of(" \t\n"));
    item.erase(item.find_last_not_of(" \t\n") + 1);
    return item.empty() || item == "this" || (item[0] == '&' && item.find('=') == std::string::npos);
}

// Why the statement is unsafe, or "" when it is fine.
std::string Problem(const std::string& statement) {
    for (std::size_t i = 0; i < statement.size(); ++i) {
        if (statement[i] == '{' && i > 0) {
            char before = statement[i - 1];
            if (std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '>') {
                return "brace-initialised temporary";
            }
        }
        if (statement[i] != '[') continue;
        std::size_t close = statement.find(']', i);
        if (close == std::string::npos) break;
        std::size_t next = statement.find_first_not_of(" \t\n", close + 1);
        bool lambda = next != std::string::npos && (statement[next] == '(' || statement[next] == '{' ||
                                                    statement.compare(next, 7, "mutable") == 0);
        if (!lambda) continue;
        std::stringstream captures(statement.substr(i + 1, close - i - 1));
        std::string item;
        while (std::getline(captures, item, ',')) {
            if (!SafeCapture(item)) return "lambda capturing by value";
        }
    }
    return "";
}

TEST(CoAwaitTemporariesTest, NoRoutineAwaitsATemporaryThatTheCompilerWouldDestroyTwice) {
    std::vector<std::string> found;
    for (const char* folder : {"engine", "game", "app"}) {
        fs::path root = fs::path(BLOOMVALE_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::string text = WithoutComments(std::string(std::istreambuf_iterator<char>(in), {}));
            for (std::size_t at = text.find("co_await"); at != std::string::npos;
                 at = text.find("co_await", at + 8)) {
                std::string problem = Problem(StatementAt(text, at));
                if (problem.empty()) continue;
                int line = 1 + static_cast<int>(
                                   std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
                found.push_back(fs::relative(entry.path(), BLOOMVALE_SOURCE_DIR).string() + ":" +
                                std::to_string(line) + ": " + problem);
            }
        }
    }
    for (const std::string& place : found)
        ADD_FAILURE() << place;
}

TEST(CoAwaitTemporariesTest, TellsSafeFromUnsafeStatements) {
    struct Case {
        const char* statement;
        bool safe;
    } cases[] = {
        {"co_await engine::WaitUntil([this] { return ready_; })", true},
        {"co_await engine::WaitUntil([&] { return done; })", true},
        {"co_await engine::WaitSeconds(0.2)", true},
        {"co_await ready", true},
        {"co_await engine::WaitUntil([weak] { return weak.Get() == nullptr; })", false},
        {"co_await engine::WaitUntil([=] { return x; })", false},
        {"co_await Holder{sp}", false},
        {"co_await Run(std::vector<int>{1, 2})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(Problem(c.statement).empty(), c.safe);
    }
}

}  // namespace
