#pragma once
// The members of a record class, each listed once in its ForEachMember, in
// declaration order (the file's order, leaving out what is not stored). The
// table gives the name (fisdump's key), the member, the value a reset gives it,
// where an older file kept it, and whether the file stores it; reset,
// serialization, the older readers and fisdump all walk it.
#include <cstddef>
#include <string>
#include <type_traits>

#include "document/Records.h"
#include "platform/core/Archive.h"

// A member that no older block holds.
struct NoLegacy {};

template <class R, class T, class L = NoLegacy>
struct RecordMember {
  const char* name;
  T R::*member;
  T preset;
  L legacy;
  bool stored;
};

template <class R, class L = NoLegacy>
RecordMember<R, int32, L> Number(const char* name, int32 R::*member, int32 preset = 0,
                                 L legacy = {}) {
  return {name, member, preset, legacy, true};
}

template <class R, class L = NoLegacy>
RecordMember<R, std::string, L> Text(const char* name, std::string R::*member, L legacy = {}) {
  return {name, member, {}, legacy, true};
}

// A number derived from the stored ones, kept beside them but never written.
template <class R>
RecordMember<R, int32> Derived(const char* name, int32 R::*member) {
  return {name, member, 0, {}, false};
}

template <class M>
constexpr bool kHasLegacy = !std::is_same_v<decltype(std::remove_cvref_t<M>::legacy), NoLegacy>;

// Whether a table entry is the given member.
template <class M, class P>
bool IsMember(const M& m, P member) {
  if constexpr (std::is_same_v<decltype(m.member), P>)
    return m.member == member;
  else
    return false;
}

template <class R>
void ResetMembers(R& r) {
  R::ForEachMember([&r](const auto& m) { r.*m.member = m.preset; });
}

// Reads or writes one stored member.
template <class R, class M>
void SerializeMember(CArchive& ar, R& r, const M& m) {
  if (!m.stored) return;
  if (ar.IsStoring())
    ar << r.*m.member;
  else
    ar >> r.*m.member;
}

template <class R>
void SerializeMembers(CArchive& ar, R& r) {
  R::ForEachMember([&](const auto& m) { SerializeMember(ar, r, m); });
}

// The fewest bytes a stored record takes: four a number, one an empty text.
template <class R>
std::size_t MinStoredBytes() {
  std::size_t bytes = 0;
  R::ForEachMember([&bytes](const auto& m) {
    if (m.stored) bytes += std::is_same_v<decltype(m.preset), int32> ? 4 : 1;
  });
  return bytes;
}
