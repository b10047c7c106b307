#pragma once
// A fresh database per test program and the module's data module attached to
// a connection of it, as DBSync leaves it.

#include "data/data_module.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace korva::test {

TestDatabase& sharedDatabase();

class AttachedDataModule : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Connection& host() { return *host_; }
    TDataModule_Library& dataModule() { return *dataModule_; }

private:
    std::unique_ptr<Connection> host_;
    std::unique_ptr<TDataModule_Library> dataModule_;
};

} // namespace korva::test
