#pragma once
#include "platform/core/Archive.h"

// The serializable base of the record objects.
class CObject {
 public:
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& ar) = 0;
};
