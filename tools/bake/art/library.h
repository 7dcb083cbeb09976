#pragma once

#include <filesystem>
#include <mutex>

#include "bake/art/definitions.h"
#include "bake/art/drawings.h"
#include "bake/art/source.h"

namespace kestrune::bake {

/// The art files of an assets folder, by their names in it. Each is read and expanded at most once, when first needed.
/// Any thread may ask.
class Library {
public:
    explicit Library(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Changes whenever the file or one that it includes does. Costs no expansion.
    std::string fingerprint(const std::string& file);

    const Drawings& drawings(const std::string& file);

private:
    /// Values that are made on first use.
    template <class Made>
    class Memo {
    public:
        const Made& get(const std::string& name, const auto& make) {
            std::unique_lock all(mutex_);
            Entry& entry = entries_[name];
            all.unlock();
            const std::scoped_lock one(entry.mutex);
            if (!entry.made) entry.made.reset(new Made(make()));
            return *entry.made;
        }

    private:
        struct Entry {
            std::mutex mutex;
            std::unique_ptr<const Made> made;
        };
        std::mutex mutex_;
        std::map<std::string, Entry> entries_;
    };

    /// What the drawings of a file can refer to.
    struct View {
        Definitions definitions;
        std::map<std::string, const Element*> plans;
        std::map<std::string, std::pair<std::string, const Element*>> skeletons;  ///< With the file that holds each.
    };

    Sources sourcesOf(const std::string& file);
    void gather(const std::string& file, std::vector<std::string>& seen, Sources& sources);
    const Element& expanded(const std::string& file);
    const View& viewFrom(const std::string& file);

    void placeFigures(Element& element, const View& view, int& figures);
    void addDrawing(Element element, const std::string& file, Drawings& drawings);

    std::filesystem::path folder_;
    Memo<Source> sources_;
    Memo<Element> expansions_;
    Memo<View> views_;
    Memo<Drawings> drawings_;
};

}  // namespace kestrune::bake
