#pragma once

/// The values of the lookup lists that the program itself writes or tests. 参数设置 keeps them as they are, for the
/// records hold their text: a rename would leave the program testing for a value that no new record gets.
namespace velmora {

/// 当前状态 of a property that is on offer, and the only one in which it can be signed.
inline constexpr auto onOffer = "正常状态";
inline constexpr auto dealtProperty = "已经成交";
inline constexpr auto expiredProperty = "已经失效";
inline constexpr auto signedCustomer = "已签约";
inline constexpr auto expiredCustomer = "已失效";
/// 跟进方式 of a reminder.
inline constexpr auto byTelephone = "电话";
/// 分成说明 of the share with which a new contract starts.
inline constexpr auto developmentShare = "开发分成";

/// 客户类型 of a contract: a customer typed in the contract, or one picked from the customer records.
inline constexpr auto newCustomer = "新客户";
inline constexpr auto registeredCustomer = "已登记客户";

} // namespace velmora
