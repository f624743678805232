#pragma once
// Whether an object is of a class (the class itself or one derived from it),
// answered once per run-time class: a page checks every object it reads against
// a dozen classes, and each dynamic_cast that fails walks the object's whole
// class hierarchy. The answer depends on the object's run-time class alone, so
// the first cast's answer holds for every later object of that class.
#include <typeinfo>
#include <utility>
#include <vector>

// True where dynamic_cast<const K*>(o) is not null (false for null).
template <class K, class O>
bool ist_von(const O* o)
{
    if (!o)
        return false;
    // Per thread, so that a reader on another thread never meets a half-made entry.
    thread_local std::vector<std::pair<const std::type_info*, bool>> bekannt;
    const std::type_info* klasse = &typeid(*o);
    for (const auto& [k, ja] : bekannt)
        if (k == klasse)
            return ja;
    const bool ja = dynamic_cast<const K*>(o) != nullptr;
    bekannt.emplace_back(klasse, ja);
    return ja;
}
