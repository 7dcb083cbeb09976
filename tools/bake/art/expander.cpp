/*
 * Carries out the template language by walking the source tree and appending finished elements to
 * an output element. children is the centre: it opens a scope for a list of siblings and passes
 * each node to child, which picks the handler, and most handlers come back to children. A Context
 * travels down with the variables and the current template use, which is how a slot in a template
 * finds its way back to the caller's content. Faults gain their place on the way up.
 */
#include "bake/art/expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/art/expression.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

using Node = pugi::xml_node;

// The outermost use has depth 0, so 101 uses may be nested before the next one is a fault.
constexpr int kDeepestCall = 100;
constexpr double kLongestLoop = 100000;

bool isKnownTag(std::string_view tag) {
    static const auto known = wordsOf(
        "path g circle ellipse rect stop clipPath line polyline polygon use text tspan defs style linearGradient "
        "radialGradient mask pattern filter symbol marker svg title desc "
        "picture skeleton bone figure animations animation track");
    // Filter steps are told by their spelling, "fe" and a capital, as in feGaussianBlur.
    const bool isFilterStep = tag.size() > 2 && tag.starts_with("fe") && std::isupper(tag[2]);
    return isFilterStep || std::ranges::find(known, tag) != known.end();
}

/// Given to a template that has no such parameter, these apply to all that it draws.
bool isGroupAttribute(std::string_view name) {
    return name == "transform" || name == "opacity" || name == "class" || name == "clip-path" || name == "mask";
}

/// A fault that already says where it is.
struct PlacedFault : Fault {
    using Fault::Fault;
};

struct Call;

// Points to scopes and calls on the stack of the running expansion, so it must not be kept beyond
// the method that made it.
struct Context {
    const Scope* scope;
    const Call* call = nullptr;  ///< The use of the template that is being expanded.
    // Empty in ordinary drawing, and also when the unnamed slot is being served.
    std::string_view slot;       ///< While looking through a caller's children: the slot whose <fill> is wanted.
    bool* filled = nullptr;

    Context with(const Scope& inner) const { return {&inner, call, slot, filled}; }
};

struct Call {
    Node node;
    Context context;
    int depth;
};

class Expander {
public:
    explicit Expander(const Sources& sources) : sources_(sources) {
        for (const Source* source : sources) {
            // Sources are taken in order, so a later one replaces templates and tables of the same
            // name. The keys are views, so the sources must outlive the expander.
            for (const auto& [name, node] : source->templates) templates_[name] = node;
            for (const auto& [name, table] : source->tables) tables_[name] = &table;
        }
        // Outside drawings ids are shared between files, so each file counts from a place of its own.
        nextUid_ = static_cast<double>(1 + digest(sources.back()->name) % 1000000) * 100000;
    }

    Element root() {
        Scope scope;
        scope.set("uid", nextUid_++);
        Element holder;
        copy(sources_.back()->root(), {&scope}, holder);
        return std::move(holder.children.front());
    }

private:
    void children(Node parent, const Context& outer, Element& out) {
        // One scope serves the whole list: a childless <let> is seen by the siblings after it and
        // is gone when the list ends.
        Scope scope(outer.scope);
        const Context context = outer.with(scope);
        for (const Node node : parent.children()) {
            try {
                if (node.name() == std::string_view("let") && !node.first_child()) {
                    bind(node, scope);  // Without children, it serves what follows it.
                } else {
                    child(node, context, out);
                }
            } catch (const PlacedFault&) {
                // The innermost node has already named its place; adding one at each level above
                // would bury it.
                throw;
            } catch (const std::exception& fault) {
                throw PlacedFault(placeOf(node) + ": " + fault.what());
            }
        }
    }

    void child(Node node, const Context& context, Element& out) {
        const std::string_view tag = node.name();
        // The constructor has already gathered these from the sources.
        if (tag == "template" || tag == "table" || tag == "include") return;
        // Control tags are handled before the slot test below, so that a <fill> inside a loop or
        // condition is still found.
        if (tag == "for") return repeat(node, context, out);
        if (tag == "let") return let(node, context, out);
        if (tag == "fill") return fill(node, context, out);
        if (tag == "if") {
            if (Value(need(node, "test", context)).isTrue()) children(node, context, out);
            return;
        }
        // While a named slot is being served, the caller's other content is passed over; it
        // belongs to the unnamed slot.
        if (!context.slot.empty()) return;
        if (tag.empty()) return text(node, context, out);
        if (tag == "slot") return slot(node, context, out);
        if (tag == "call") return call(need(node, "template", context), node, context, out);
        // Templates are looked up before known tags, so a template may take the name of an SVG
        // element.
        if (templates_.contains(tag)) return call(tag, node, context, out);
        if (!isKnownTag(tag)) throw Fault("is neither an element nor a template that this file sees");
        if (tag == "picture" || tag == "skeleton") return drawing(node, context, out);
        copy(node, context, out);
    }

    static void text(Node node, const Context& context, Element& out) {
        // Style text is kept as written, because its braces are CSS blocks and not expressions.
        out.children.push_back({.text = out.tag == "style" ? node.value() : interpolate(node.value(), *context.scope)});
    }

    void copy(Node node, const Context& context, Element& out) {
        Element element{node.name()};
        for (const auto attribute : node.attributes()) {
            element.attributes.emplace_back(attribute.name(), interpolate(attribute.value(), *context.scope));
        }
        children(node, context, element);
        out.children.push_back(std::move(element));
    }

    /// Each drawing counts its ids afresh, so that a change in one leaves the others as they were.
    void drawing(Node node, const Context& context, Element& out) {
        // The outer count is put back afterwards, so ids outside the drawing go on from where they
        // were and do not repeat. After a fault it is not restored, as the fault ends the
        // expansion.
        const double outerUid = std::exchange(nextUid_, 1);
        const std::string name = need(node, "name", context);
        try {
            copy(node, context, out);
        } catch (const PlacedFault& fault) {
            throw PlacedFault(
                fmt::format("{}\n    in {} {} of {}", fault.what(), node.name(), name, sources_.back()->name));
        }
        nextUid_ = outerUid;
    }

    // Attributes are bound in order and each sees those before it: a="2" b="{a*3}" gives b the
    // value 6.
    static void bind(Node node, Scope& scope) {
        for (const auto attribute : node.attributes())
            scope.set(attribute.name(), interpolate(attribute.value(), scope));
    }

    void let(Node node, const Context& context, Element& out) {
        Scope scope(context.scope);
        bind(node, scope);
        children(node, context.with(scope), out);
    }

    void repeat(Node node, const Context& context, Element& out) {
        if (node.attribute("each")) return repeatRows(node, context, out);
        const std::string variable = need(node, "var", context);
        for (Value& value : loopValues(node, context)) {
            // A new scope for each pass keeps the variables of one pass out of the next.
            Scope scope(context.scope);
            scope.set(variable, std::move(value));
            children(node, context.with(scope), out);
        }
    }

    static std::vector<Value> loopValues(Node node, const Context& context) {
        if (node.attribute("in")) {
            const auto words = wordsOf(need(node, "in", context));
            return {words.begin(), words.end()};
        }
        const double from = numberIn(need(node, "from", context));
        const double step = node.attribute("step") ? numberIn(need(node, "step", context)) : 1;
        const double steps = (numberIn(need(node, "to", context)) - from) / step;
        // Written as a negation so that NaN is refused too: a step of 0 gives NaN when both ends
        // are equal, and infinity when `to` is larger.
        if (!(steps < kLongestLoop)) throw Fault("repeats too often");
        std::vector<Value> values;
        // `to` is included. From 0 to 0.3 by 0.1 the division gives slightly less than 3, and the
        // small allowance keeps the last value. Multiplying, instead of adding step by step, keeps
        // rounding errors from piling up. A negative step counts down, and an end on the wrong
        // side gives no values.
        for (int index = 0; index <= steps + 1e-9; ++index) values.emplace_back(from + index * step);
        return values;
    }

    void repeatRows(Node node, const Context& context, Element& out) {
        const std::string name = need(node, "each", context);
        if (!tables_.contains(name)) throw Fault("there is no table '" + name + "'");
        const Table& table = *tables_[name];
        for (double row = 0; const auto& cells : table.rows) {
            Scope scope(context.scope);
            scope.set("row", row++);
            for (std::size_t column = 0; column < cells.size(); ++column) {
                // A cell may use `row` and the columns to its left, as they are already in the
                // scope.
                scope.set(table.columns[column], interpolate(cells[column], scope));
            }
            children(node, context.with(scope), out);
        }
    }

    void call(std::string_view name, Node node, const Context& context, Element& out) {
        // Lets a computed template name choose to draw nothing.
        if (name.empty() || name == "-") return;
        const auto found = templates_.find(name);
        if (found == templates_.end()) throw Fault(fmt::format("there is no template '{}'", name));
        const Node definition = found->second;
        const Call use{node, context, context.call ? context.call->depth + 1 : 0};
        if (use.depth > kDeepestCall) throw Fault("calls itself without end");

        // The caller's scope is the parent, so a template also sees variables that were not passed
        // to it.
        Scope scope(context.scope);
        scope.set("uid", nextUid_++);
        Element group{"g"};
        for (const auto given : node.attributes()) {
            // Evaluated in the caller's scope and not the new one, so {uid} in an argument means
            // the caller's uid.
            const std::string value = interpolate(given.value(), *context.scope);
            scope.set(given.name(), value);
            // A template that declares the attribute deals with it itself; applying it to a group
            // as well would make it count twice.
            if (isGroupAttribute(given.name()) && !definition.attribute(given.name())) {
                group.attributes.emplace_back(given.name(), value);
            }
        }
        for (const auto parameter : definition.attributes()) {
            if (parameter.name() == std::string_view("name") || node.attribute(parameter.name())) continue;
            // Defaults come after all given values and may build on them: with size="4"
            // half="{size/2}" declared and size="10" given, half is 5.
            scope.set(parameter.name(), interpolate(parameter.value(), scope));
        }
        try {
            // The new context has no slot and no `filled`, so the body is drawn in full. Without
            // group attributes it goes straight into `out`, with no extra <g>.
            children(definition, {&scope, &use}, group.attributes.empty() ? out : group);
        } catch (const PlacedFault& fault) {
            // Each level of use adds a line, so the message reads from the fault outwards.
            throw PlacedFault(fmt::format("{}\n    used at {}", fault.what(), placeOf(node)));
        }
        if (!group.attributes.empty()) out.children.push_back(std::move(group));
    }

    /// The caller's children see the caller's variables first, and then the template's.
    void slot(Node node, const Context& context, Element& out) {
        if (!context.call) throw Fault("stands outside a template");
        const Call& use = *context.call;
        const std::string name = interpolate(node.attribute("name").value(), *context.scope);
        const Scope scope(use.context.scope, context.scope);
        const std::size_t before = out.children.size();
        bool filled = false;
        // The caller's content is expanded with the caller's own call, so a <slot> in it means the
        // slot of the template around the caller. A slot that appears twice expands that content
        // twice, each time with new uids.
        children(use.node, {&scope, use.context.call, name, &filled}, out);
        // The slot's own content is the default. A matching <fill> suppresses it even when it
        // draws nothing; for the unnamed slot, anything drawn does too.
        if (!filled && out.children.size() == before) children(node, context, out);
    }

    void fill(Node node, const Context& context, Element& out) {
        if (!context.filled) throw Fault("stands outside the use of a template");
        // Not an error: the fill is meant for another slot, which looks through the same children
        // in its turn.
        if (need(node, "slot", context) != context.slot) return;
        *context.filled = true;
        // Leaves out the slot name, since child would otherwise pass over the elements in here.
        children(node, {context.scope, context.call}, out);
    }

    static std::string need(Node node, const char* attribute, const Context& context) {
        if (!node.attribute(attribute)) throw Fault(fmt::format("needs the attribute '{}'", attribute));
        return interpolate(node.attribute(attribute).value(), *context.scope);
    }

    std::string placeOf(Node node) const {
        const auto holds = [&](const Source* source) { return source->root().root() == node.root(); };
        // Relies on every node coming from one of the sources, so the search always has a result.
        return (*std::ranges::find_if(sources_, holds))->placeOf(node);
    }

    const Sources& sources_;
    std::map<std::string_view, Node> templates_;
    std::map<std::string_view, const Table*> tables_;
    double nextUid_;
};

}  // namespace

// Needs at least one source. Each call has an expander of its own, so uids do not depend on
// earlier calls.
Element expand(const Sources& sources) {
    return Expander(sources).root();
}

}  // namespace kestrune::bake
