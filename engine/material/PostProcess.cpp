/*
 * Keeps one registry of camera hooks, output textures and last run sizes, and chains a camera's
 * hooks from its source picture to its kept output. A drawer can ask NeedsSource first and skip
 * drawing the camera when the kept output still holds; otherwise it renders the source and calls
 * Run. Each access goes through TheRegistry, which empties the registry when the current World has
 * changed.
 */
#include "engine/material/PostProcess.h"

#include <map>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/material/Graphics.h"

namespace engine {

namespace {

struct Entry {
    int token = 0;
    int cameraKey = 0;
    std::shared_ptr<PostProcess::Hook> hook;  // shared: a hook may remove itself while running
    PostProcess::Writes writes;               // empty: may write on any frame
};

struct Registry {
    const World* world = nullptr;  // the hooks belong to this world only
    std::vector<Entry> entries;    // in the order added
    std::map<int, std::unique_ptr<RenderTexture>> outputs;
    std::map<int, std::pair<int, int>> runSizes;  // camera key -> the source size its hooks last ran on
    int nextToken = 1;
};

Registry& TheRegistry() {
    static Registry* registry = [] {
        auto* made = new Registry();
        StaticResets::Register([made] {
            made->entries.clear();
            made->outputs.clear();
            made->runSizes.clear();
        });
        return made;
    }();
    // A new world starts with no hooks: the old ones captured objects of the old one.
    if (registry->world != World::Current()) {
        registry->world = World::Current();
        registry->entries.clear();
        registry->outputs.clear();
        registry->runSizes.clear();
    }
    return *registry;
}

}  // namespace

int PostProcess::Add(int cameraKey, Hook hook, Writes writes) {
    Registry& registry = TheRegistry();
    // The counter is not set back when the registry is emptied, so a token from an earlier world
    // cannot remove a newer hook.
    int token = registry.nextToken++;
    registry.entries.push_back(
        {token, cameraKey, std::make_shared<Hook>(std::move(hook)), std::move(writes)});
    return token;
}

void PostProcess::Remove(int token) {
    std::vector<Entry>& entries = TheRegistry().entries;
    std::erase_if(entries, [token](const Entry& e) { return e.token == token; });
}

bool PostProcess::HasHooks(int cameraKey) {
    for (const Entry& e : TheRegistry().entries) {
        if (e.cameraKey == cameraKey) return true;
    }
    return false;
}

bool PostProcess::NeedsSource(int cameraKey, int width, int height) {
    Registry& registry = TheRegistry();
    auto ran = registry.runSizes.find(cameraKey);
    // The kept output only counts for the size it was made at: after a run at 800x600, asking for
    // 1024x768 needs a new source.
    if (ran == registry.runSizes.end() || ran->second != std::pair<int, int>(width, height)) return true;
    bool any = false;
    for (const Entry& e : registry.entries) {
        if (e.cameraKey != cameraKey) continue;
        any = true;
        // A hook without a Writes callback counts as writing each frame, so one such hook keeps
        // the camera drawn.
        if (!e.writes || e.writes()) return true;
    }
    // A run size can outlast its hooks. With none left, no output will be shown, so the source is
    // needed.
    return !any;
}

RenderTexture& PostProcess::Output(int cameraKey) {
    std::unique_ptr<RenderTexture>& output = TheRegistry().outputs[cameraKey];
    if (output == nullptr) {
        output = std::make_unique<RenderTexture>(1, 1);
        output->name = "Camera " + std::to_string(cameraKey) + " output";
    }
    return *output;
}

bool PostProcess::Run(int cameraKey, RenderTexture& source) {
    // Holds its own references before running anything: a hook may add or remove entries, which
    // would upset a loop over the registry. A hook removed during the run is still called this
    // time.
    std::vector<std::shared_ptr<Hook>> hooks;
    for (const Entry& e : TheRegistry().entries) {
        if (e.cameraKey == cameraKey) hooks.push_back(e.hook);
    }
    if (hooks.empty()) return false;
    TheRegistry().runSizes[cameraKey] = {source.width(), source.height()};
    RenderTexture& output = Output(cameraKey);
    // Does nothing at an unchanged size, which is what keeps the last picture when the final hook
    // writes nothing.
    output.Resize(source.width(), source.height());
    output.Create();
    RenderTexture* read = &source;
    std::vector<std::shared_ptr<RenderTexture>> temporaries;
    for (size_t i = 0; i < hooks.size(); ++i) {
        RenderTexture* write = &output;
        // Only the last hook writes the output. Three hooks go source to first temporary, to
        // second temporary, to output.
        if (i + 1 < hooks.size()) {
            temporaries.push_back(RenderTexture::GetTemporary(source.width(), source.height()));
            write = temporaries.back().get();
            // A pooled texture still has pixels from its previous use; without this copy, a hook
            // that writes nothing would pass those on instead of its input.
            Graphics::Blit(*read, *write);
        }
        (*hooks[i])(*read, *write);
        read = write;
    }
    // Released only after the loop, since each temporary is also the next hook's input.
    for (std::shared_ptr<RenderTexture>& t : temporaries)
        RenderTexture::ReleaseTemporary(std::move(t));
    return true;
}

}  // namespace engine
