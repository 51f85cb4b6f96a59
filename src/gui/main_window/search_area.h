#pragma once

#include <string_view>

#include "core/model/tree_search.h"

// The search's place in each tree and its progress: a request goes on from
// the last hit, and starts again once the text or the options changed.
class SearchArea {
  public:
    enum class In { Persons, Objects };
    // The node to show for a request in that tree (see data::SearchNext);
    // changed: the dialog's text or options changed since the last request.
    const data::Node *Next(In where, const data::Tree &tree, std::string_view pattern,
                           bool caseSensitive, bool changed) {
        if (changed)
            progress_.SearchChanged = true;
        return data::SearchNext(tree, where == In::Persons ? persons_ : objects_, progress_,
                                pattern, caseSensitive);
    }

  private:
    data::TreeSearchPlace persons_, objects_;
    data::SearchProgress progress_;
};
