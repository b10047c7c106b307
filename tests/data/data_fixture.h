#pragma once
// A fresh database per test program and the alias "Data_Base" attached to a
// connection of it, as DBSync leaves the module's database.

#include "data/database.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <memory>

namespace korva::test {

TestDatabase& sharedDatabase();

class AttachedDataBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Connection& host() { return *host_; }
    Database& dataBase() { return *dataBase_; }

private:
    std::unique_ptr<Connection> host_;
    std::unique_ptr<Database> dataBase_;
};

} // namespace korva::test
