// The letter unlock rule: letter k arrives once 4k goods and children are collected.
#pragma once

class CLetterCollection final {
 public:
  CLetterCollection() = default;
  void Update();
};
